/*
 * Draws the task list, claims finished tasks and sends the player to where the others are done.
 * RebuildTasks takes the tasks to show into shown_; RenderTask fills the row of the same index,
 * and the button handlers find their task again through that index, so shown_ and the list must
 * change together. A claim runs from OnClaim through a coin flight, the payment and the row's
 * "Hidden" transition back to RebuildTasks. The chests and badges are separate objects, made anew
 * at each OnOpen and told when to refresh.
 */
#include "economy/TaskWnd.h"

#include "data/Data.h"
#include "economy/EconomyParts.h"
#include "economy/TaskData.h"
#include "economy/TaskDataMgr.h"

namespace game {

using economy::Part;

// The tab fades its panel in ("play1"); the popup rises ("play2").
TaskWnd::TaskWnd(TaskDataMgr& data)
    : MenuTabWindow({MenuTab::TASK, "play1", "play2", false, false}), data_(data) {}
TaskWnd::~TaskWnd() = default;

bool TaskWnd::OnOpen() {
    bound_.clear();
    gui::GComponent* view = GetView();
    panel_ = Part<gui::GComponent>(view, "_Panel");
    gui::GComponent* panel = panel_.get();
    tabMode().Bind(*this, panel);
    tasks_ = Part<gui::GList>(panel, "_Task");
    if (gui::GList* list = tasks_.get())
        list->SetItemRenderer([this](int index, gui::GObject* item) { RenderTask(index, item); });
    economy::OnClick(Part<gui::GObject>(panel, "_Btn1"), [this] {
        ShowPage(0);
        RebuildTasks();
    });
    economy::OnClick(Part<gui::GObject>(panel, "_Btn2"), [this] {
        ShowPage(1);
        if (achievements_) achievements_->Refresh();
    });
    boxes_ = std::make_unique<TaskProgressBoxes>(view);
    achievements_ = std::make_unique<AchievementPanel>(Part<gui::GList>(panel, "_Chengjiu"));
    // This only selects the page; the rows are filled by RebuildTasks, which RefreshTexts also
    // calls.
    ShowPage(0);
    // The condition holds only for the popup form, so the back key does not close the window while
    // it is a tab.
    backKey_.Bind(*this, [this] { return !IsTab(); });
    return WindowBase::OnOpen();
}

void TaskWnd::ShowPage(int page) {
    gui::GComponent* panel = panel_.get();
    if (!panel) return;
    if (gui::Controller* pages = panel->FindController("_Page")) pages->SetSelectedIndex(page);
    if (auto* b1 = Part<gui::GButton>(panel, "_Btn1")) b1->SetSelected(page == 0);
    if (auto* b2 = Part<gui::GButton>(panel, "_Btn2")) b2->SetSelected(page == 1);
}

void TaskWnd::RebuildTasks() {
    // shown_ is replaced before the count is set, because setting the count runs RenderTask, which
    // reads shown_.
    shown_ = data_.GetShowData(-1, false);
    if (gui::GList* list = tasks_.get()) {
        list->SetNumItems(static_cast<int>(shown_.size()));
        // Items are reused: a row that played "Hidden" shows again for its new task.
        for (int i = 0; i < list->numChildren(); ++i) list->GetChildAt(i)->SetAlpha(1);
    }
    if (boxes_) boxes_->Refresh();
}

TaskData* TaskWnd::TaskOf(gui::GObject* item) const {
    gui::GList* list = tasks_.get();
    if (!list || !item) return nullptr;
    // The index is looked up at the time of the click, since a row may have been given another
    // task after it was bound. A row that has left the list gives -1 and so no task.
    const int index = list->GetChildIndex(item);
    if (index < 0 || index >= static_cast<int>(shown_.size())) return nullptr;
    return shown_[static_cast<size_t>(index)];
}

void TaskWnd::RenderTask(int index, gui::GObject* object) {
    auto* item = dynamic_cast<gui::GComponent*>(object);
    if (!item || index < 0 || index >= static_cast<int>(shown_.size())) return;
    TaskData& t = *shown_[static_cast<size_t>(index)];
    // The handlers capture the row and not its task or index, which is why one binding serves each
    // task the row later shows. Binding at every render could stack handlers and run one click
    // several times.
    auto it = bound_.find(item);
    if (it == bound_.end() || it->second.get() != item) {
        bound_[item] = item->ref();
        UiRef<gui::GObject> self = item;
        economy::OnClick(item->FindChild("_ClaimBtn"), [this, self] { OnClaim(self.get()); });
        economy::OnClick(item->FindChild("_GoToBtn"), [this, self] { OnGoTo(self.get()); });
    }
    // The number put into the description: the integer parameter, or the string parameter when the
    // integer is 0.
    const std::string target = t._IntParams() != 0 ? std::to_string(t._IntParams()) : t._StrValue();
    if (gui::GObject* title = item->FindChild("title")) MText(*title, t._Title());
    if (gui::GObject* coin = item->FindChild("_CoinLab")) coin->SetText(" +" + std::to_string(t._Reward()));
    if (gui::GObject* desc = item->FindChild("_Desc")) {
        // This type gets a translated name and "-" in front of its description, so the text is put
        // together here and set as finished text.
        if (t._Type() == static_cast<int>(TaskType::Daily_HexaScore))
            desc->SetText(LocalizedText("六边形合并") + "-" +
                          LocalizedFormat(t._Desc(), std::vector<std::string>{target}));
        else
            MTextFormat(*desc, t._Desc(), target);
    }
    if (gui::Controller* mode = item->FindController("_Mode"))
        mode->SetSelectedIndex(t._Title().find("骰子") != std::string::npos ? 0 : 1);
    if (auto* bar = dynamic_cast<gui::GProgressBar*>(item->FindChild("_Bar"))) {
        // A claimable task with a maximum of 0 would draw as 0 of 0, so its bar is set to 1 of 1
        // and looks full.
        const bool full = t._MaxProgress() == 0 && t._CanClaim();
        bar->SetMax(static_cast<float>(full ? 1 : t._MaxProgress()));
        bar->SetValue(static_cast<float>(full ? 1 : t._Progress));
    }
    const bool claimable = t._CanClaim();
    if (gui::GObject* claim = item->FindChild("_ClaimBtn")) {
        claim->SetVisible(claimable);
        MText(*claim, "领取");
    }
    if (gui::GObject* go = item->FindChild("_GoToBtn")) {
        go->SetVisible(!claimable);
        MText(*go, "前往");
    }
    item->SetAlpha(1);
}

void TaskWnd::OnClaim(gui::GObject* object) {
    TaskData* t = TaskOf(object);
    auto* item = dynamic_cast<gui::GComponent*>(object);
    // Tested again at the click, since the button shows the state of the last render.
    if (!t || !item || !t->_CanClaim()) return;
    data_.Claim(*t);
    TaskProgressBoxes::AddClaim();
    // The reward is copied out now, so the callbacks below need no pointer into the task data.
    const int reward = t->_Reward();
    UiRef<gui::GComponent> row = item;
    economy::FlyCoins(*this, economy::FlightStart(item->FindChild("_Image")), 1.3f, 8, 50,
                      [this, row, reward] {
                          // The payment comes before any look at the window, so the coins arrive
                          // even if it closed during the flight; only the rebuild needs it alive.
                          MsgSender::InCome(reward);
                          gui::GComponent* r = row.get();
                          gui::Transition* hidden = r ? r->FindTransition("Hidden") : nullptr;
                          // The list is rebuilt after the row has faded out; without a "Hidden"
                          // transition it is rebuilt at once.
                          if (hidden)
                              hidden->Play([this] {
                                  if (IsAlive()) RebuildTasks();
                              });
                          else if (IsAlive())
                              RebuildTasks();
                      });
    // The chests count the claim right away, while the list waits for the flight and the fade.
    if (boxes_) boxes_->Refresh();
}

void TaskWnd::OnGoTo(gui::GObject* object) {
    TaskData* t = TaskOf(object);
    if (!t) return;
    switch (static_cast<TaskType>(t->_Type())) {
        case TaskType::Daily_Ads:
        case TaskType::LJ_LookAds:
            // The ads layer counts the video for both task types itself.
            MsgSender::ShowVideo([this](bool success) {
                // The window may have closed while the video ran, and the flight needs it as its
                // owner.
                if (!success || !IsAlive()) return;
                economy::FlyCoins(*this, AppParam::offxy, 1.6f, 8, 150,
                                  [] { MsgSender::InCome(kVideoCoins); });
            });
            break;
        case TaskType::Daily_Share:
            MsgSender::SendNil(MsgID::OnShare);
            break;
        case TaskType::Youtube:
            MsgSender::SendNil(MsgID::OnYoutube);
            break;
        case TaskType::Download:
            MsgSender::SendCallBackBool(MsgID::MoreGameOpen, [](bool) {});
            MsgSender::UmengLog("OtherGame", "task jump");
            break;
        // Other task types have no place to jump to, so the button does nothing for them.
        default:
            break;
    }
}

bool TaskWnd::OnClose() {
    // The map holds references to the rows, which are let go with the window.
    bound_.clear();
    return MenuTabWindow::OnClose();
}

void TaskWnd::RefreshTexts() {
    // Titles and descriptions are written in RenderTask, so a change of language needs the rows
    // drawn again.
    RebuildTasks();
    if (achievements_) achievements_->Refresh();
    gui::GComponent* panel = panel_.get();
    if (gui::GObject* b1 = Part<gui::GObject>(panel, "_Btn1")) MText(*b1, "任务");
    if (gui::GObject* b2 = Part<gui::GObject>(panel, "_Btn2")) MText(*b2, "成就");
    SetTitle("任务[大]");
    tabMode().RefreshTexts();
}

}  // namespace game
