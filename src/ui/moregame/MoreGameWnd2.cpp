/*
 * Offers the promoted games the player has not installed and sends a tap to the game's store page.
 * Opening wires the controls, then Init rebuilds the offer from MoreGameMgr::Ready, shuffles it
 * into order_ and fills the list; drawing and clicks both find their game through GameAt. A tap
 * raises the game's _ClickNum, and a later refresh that finds the game installed turns that into a
 * completed download task. Shown, InstalledCount and Referrer are static, so they outlast a
 * window.
 */
#include "ui/moregame/MoreGameWnd2.h"

#include "data/Data.h"
#include "platform/Platform.h"
#include "services/SDKUtils.h"
#include "ui/menu/BackKey.h"
#include "ui/moregame/MoreGameMgr.h"
#include "ui/window/LayerUtil.h"

namespace game {

MoreGameWnd2::MoreGameWnd2() = default;

// The listeners capture this, and the back key one sits on the stage, which the window does not
// own, so they must go even when the window is destroyed without OnClose.
MoreGameWnd2::~MoreGameWnd2() {
    for (gui::Connection& c : connections_) c.Remove();
}

// Dots become underscores and one source fills all five fields: "com.a.b" gives
// "&referrer=utm_source=com_a_b&utm_medium=com_a_b" and so on. The leading "&" lets the result be
// appended straight to a package name.
std::string MoreGameWnd2::MakeReferrer(const std::string& packageName) {
    std::string source = packageName;
    for (char& c : source)
        if (c == '.') c = '_';
    std::string referrer;
    for (const char* field : {"utm_source", "utm_medium", "utm_term", "utm_content", "utm_campaign"})
        referrer += std::string(referrer.empty() ? "&referrer=" : "&") + field + "=" + source;
    return referrer;
}

void MoreGameWnd2::RefreshInstalled() {
    InstalledCount = 0;
    Shown.clear();
    int rewarded = 0;
    for (int id : MoreGameMgr::Ready) {
        MoreGame* game = MoreGameMgr::Find(id);
        if (!game) continue;
        if (SDKUtils::inst && SDKUtils::inst->CheckAppInstalled(game->pkg_name)) {
            ++InstalledCount;
            // Installing pays out only after a click here. The count is cleared before the message
            // goes out, so the next refresh does not reward the same install again.
            if (game->_ClickNum > 0) {
                game->_ClickNum = 0;
                MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Download, 1, true);
                ++rewarded;
            }
            continue;
        }
        // One game a group: each later game of the group takes the place by an even draw.
        bool placed = false;
        for (int& entry : Shown) {
            MoreGame* other = MoreGameMgr::Find(entry);
            if (!other || other->game_group != game->game_group) continue;
            // With three games of one group, the last is kept half the time and the first two a
            // quarter each, since an early entry must survive every later draw.
            if (platform::Random::Range(0, 2) == 1) {
                placed = true;  // the entry stays; the new game is dropped
                break;
            }
            entry = id;
            placed = true;
        }
        if (!placed) Shown.push_back(id);
    }
    MsgSender::SendInt(MsgID::UpdateMatrixGame, rewarded);
    MsgSender::SendNil(MsgID::RefashMainMoreGame);
}

bool MoreGameWnd2::OnOpen() {
    UnblockInput();
    Referrer = MakeReferrer(SDKUtils::inst ? SDKUtils::inst->GetPkgName() : std::string());
    // A window opened again would otherwise keep its old listeners and answer each click twice.
    for (gui::Connection& c : connections_) c.Remove();
    connections_.clear();
    if (gui::GComponent* view = GetView()) {
        list_ = view->GetChildAs<gui::GList>("_List2");
        if (gui::GList* list = list_.get()) {
            list->SetItemRenderer([this](int index, gui::GObject* item) { RenderItem(index, item); });
            connections_.push_back(
                list->onClickItem().Add([this](gui::EventContext& e) { OnItemClicked(e.relatedObject()); }));
        }
        if (auto* follow = view->GetChildAs<gui::GButton>("_StartBtn"))
            connections_.push_back(follow->onClick().Add([] { MsgSender::SendNil(MsgID::OnYoutube); }));
        if (auto* store = view->GetChildAs<gui::GButton>("_MoreBtn"))
            connections_.push_back(store->onClick().Add([] {
                if (SDKUtils::inst) SDKUtils::inst->JumpAppStore();
            }));
        desc_ = view->FindChild("_DescLab");
        if (gui::GObject* desc = desc_.get())
            connections_.push_back(desc->onClick().Add([this] {
                // Set before Close, because OnClose reads it to decide whether to open the tasks.
                goToTasks_ = true;
                Close();
                MsgSender::UmengLog("JumpTask", "MoreGameToTaskWnd");
            }));
        connections_.push_back(gui::Stage::inst().onBackKey().Add([this] {
            if (!TakesBackKey(*this)) return;
            BlockInput();
            Close();
        }));
    }
    // Runs after the renderer is set and list_ and desc_ are found, since it fills both.
    Init();
    goToTasks_ = false;
    return WindowBase::OnOpen();
}

// The order matters: the refresh produces the count and the offer, order_ must match the offer's
// size, and the list comes last because its items are drawn through order_.
void MoreGameWnd2::Init() {
    RefreshInstalled();
    ShowCount();
    order_ = LayerUtil::ShuffledIndices(static_cast<int>(Shown.size()));
    if (gui::GList* list = list_.get()) list->SetNumItems(static_cast<int>(Shown.size()));
}

void MoreGameWnd2::RefreshTexts() {
    SetTitle("下载所有游戏,可去除广告");
    if (gui::GComponent* view = GetView())
        if (auto* follow = view->GetChildAs<gui::GButton>("_StartBtn"))
            MText([follow](const std::string& t) { follow->SetTitle(t); }, "关注我们[大]");
    ShowCount();
    WindowBase::RefreshTexts();
}

void MoreGameWnd2::ShowCount() {
    if (gui::GObject* desc = desc_.get())
        MTextFormat(*desc, "已经下载了{0}个App,领取奖励",
                    "[color=#E84855]" + std::to_string(InstalledCount) + "/" +
                        std::to_string(MoreGameMgr::Ready.size()) + "[/color]");
}

// Goes from list position through order_ to Shown: with Shown {7, 9, 12} and order_ {2, 0, 1},
// position 0 is game 12. Both steps are range-checked because RefreshInstalled can change Shown
// without order_ being rebuilt.
MoreGame* MoreGameWnd2::GameAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= order_.size()) return nullptr;
    const int shown = order_[static_cast<size_t>(index)];
    if (shown < 0 || static_cast<size_t>(shown) >= Shown.size()) return nullptr;
    return MoreGameMgr::Find(Shown[static_cast<size_t>(shown)]);
}

void MoreGameWnd2::RenderItem(int index, gui::GObject* item) {
    auto* component = dynamic_cast<gui::GComponent*>(item);
    MoreGame* game = GameAt(index);
    if (!component || !game) return;
    if (gui::GObject* name = component->GetChild("_Name")) name->SetText(game->name);
    // The icon was checked when it was saved; the loader reads it from the data folder when it is
    // drawn, so an item always shows the icon of the game it holds now, and a closed window none.
    if (auto* icon = component->GetChildAs<gui::GLoader>("icon"))
        icon->SetURL("file://" + (platform::Paths::DataDir() / game->img_url()).string());
}

void MoreGameWnd2::OnItemClicked(gui::GObject* item) {
    gui::GList* list = list_.get();
    if (!list || !item) return;
    MoreGame* game = GameAt(list->GetChildIndex(item));
    if (!game) return;
    // Counted before the store opens and saved at the end, so that an install found later can be
    // matched to this click.
    game->_ClickNum += 1;
    if (SDKUtils::inst) SDKUtils::inst->JumpAppStoreUrl(game->pkg_name + Referrer);
    MsgSender::UmengLog("JumMoreGame", game->pkg_name);
    MsgSender::SendNil(MsgID::SaveMoreGame);
}

bool MoreGameWnd2::OnClose() {
    for (gui::Connection& c : connections_) c.Remove();
    connections_.clear();
    // Moved out and cleared before the call, so it runs once per SetCloseCallback and may set a
    // new callback itself.
    MsgCallbackBool callback = std::move(closeCallback_);
    closeCallback_ = nullptr;
    if (callback) callback(true);
    if (goToTasks_) MsgSender::SendNil(MsgID::OpenTaskWnd);
    goToTasks_ = false;
    return WindowBase::OnClose();
}

}  // namespace game
