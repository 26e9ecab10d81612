/*
 * Fills a list with one badge per achievement name. Refresh asks for the tasks, reduces them to
 * representatives and sets the item count; the list then calls Render, which turns a
 * representative into texts, a bar and a mode through BadgeOf.
 */
#include "economy/AchievementPanel.h"

#include <cmath>

#include "data/Data.h"
#include "economy/TaskData.h"

namespace game {

AchievementPanel::AchievementPanel(gui::GList* list) : list_(list) {
    if (list) list->SetItemRenderer([this](int index, gui::GObject* item) { Render(index, item); });
}

std::vector<TaskData*> AchievementPanel::Representatives(const std::vector<TaskData*>& tasks) {
    std::vector<TaskData*> reps;
    std::vector<std::string> names;
    for (TaskData* t : tasks) {
        if (!t || !t->_HaveChengjiu()) continue;
        const std::string name = t->_ChengjiuName();
        size_t at = 0;
        while (at < names.size() && names[at] != name) ++at;
        if (at == names.size()) {
            names.push_back(name);
            reps.push_back(t);
        } else if (t->_Lv() > reps[at]->_Lv() && t->_Achievement()) {
            reps[at] = t;
        }
    }
    return reps;
}

AchievementPanel::Badge AchievementPanel::BadgeOf(const TaskData& r) {
    Badge b;
    b.name = r._ChengjiuName();
    if (r._MaxProgress() <= 0) {
        b.fill = 1;
        b.percent = "0%";
        b.level = "0";
        b.mode = 0;
        return b;
    }
    // The next tier: the first of the chain (consecutive ids of one type) whose target is beyond the
    // progress.
    const Task* next = nullptr;
    for (int id = r._TaskID;; ++id) {
        const Task* record = TaskTable::Get(id);
        if (!record || record->bType != r._Type()) break;
        // A target equal to the progress counts as reached. With targets 10 and 40 and progress
        // 10, the second record is next.
        if (record->IntParams > r._Progress) {
            next = record;
            break;
        }
    }
    if (!next) {
        b.level = "Max";
        b.mode = 1;
        b.fill = 0;
        b.percent.clear();
        return b;
    }
    b.mode = next->lv > 0 ? 1 : 0;
    b.level = std::to_string(next->lv);
    const float x = static_cast<float>(r._Progress) / static_cast<float>(next->IntParams);
    // The fill is the share still to go: 10 of 40 gives 0.75 and "25%". The percentage rounds up,
    // so 1 of 8 reads "13%".
    b.fill = 1 - x;
    b.percent = std::to_string(static_cast<int>(std::ceil(100 * x))) + "%";
    return b;
}

void AchievementPanel::Refresh() {
    // Cleared first, so an unanswered request leaves an empty list instead of old task pointers.
    shown_.clear();
    if (auto* list = dynamic_cast<MsgRstListTaskData*>(MsgSender::SendNil(MsgID::TaskList)))
        shown_ = Representatives(list->_Result);
    if (gui::GList* list = list_.get()) list->SetNumItems(static_cast<int>(shown_.size()));
}

void AchievementPanel::Render(int index, gui::GObject* item) {
    auto* badge = dynamic_cast<gui::GComponent*>(item);
    if (!badge || index < 0 || index >= static_cast<int>(shown_.size())) return;
    const Badge b = BadgeOf(*shown_[static_cast<size_t>(index)]);
    MText(*badge, b.name);
    badge->SetIcon("ui://Game/" + b.name);
    if (gui::GObject* lv = badge->FindChild("_LvLab")) lv->SetText(b.level);
    if (auto* bar = dynamic_cast<gui::GImage*>(badge->FindChild("_Bar"))) bar->SetFillAmount(b.fill);
    if (gui::GObject* infer = badge->FindChild("_Infer")) infer->SetText(b.percent);
    if (gui::Controller* mode = badge->FindController("_Mode")) mode->SetSelectedIndex(b.mode);
}

}  // namespace game
