#pragma once
// The task window: the list of tasks (the first unclaimed tier of each type), the monthly chests over
// it, and a second tab of achievement badges. As a tab it sits over the tab bar; as a popup it rises
// over the screen that opened it.
#include <memory>
#include <unordered_map>
#include <vector>

#include "economy/AchievementPanel.h"
#include "economy/EconomyParts.h"
#include "economy/TaskProgressBoxes.h"
#include "ui/Ui.h"

namespace game {

class TaskDataMgr;
struct TaskData;

class TaskWnd : public MenuTabWindow {
  public:
    static constexpr float kTabPanelShrink = MenuTabMode::kPanelShrink;
    static constexpr int kVideoCoins = 100;

    explicit TaskWnd(TaskDataMgr& data);
    ~TaskWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "TaskWnd"; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;

    // The list shows GetShowData(-1, false) again.
    void RebuildTasks();
    // Page 0 the tasks, 1 the badges.
    void ShowPage(int page);

    const std::vector<TaskData*>& shown() const { return shown_; }
    TaskProgressBoxes* boxes() const { return boxes_.get(); }
    AchievementPanel* achievements() const { return achievements_.get(); }

  private:
    void RenderTask(int index, gui::GObject* item);
    TaskData* TaskOf(gui::GObject* item) const;
    void OnClaim(gui::GObject* item);
    void OnGoTo(gui::GObject* item);

    TaskDataMgr& data_;
    UiRef<gui::GComponent> panel_;
    UiRef<gui::GList> tasks_;
    std::vector<TaskData*> shown_;
    // Items whose buttons are bound (list items are reused, so each is bound once).
    std::unordered_map<gui::GObject*, gui::ObjectRef> bound_;
    std::unique_ptr<TaskProgressBoxes> boxes_;
    std::unique_ptr<AchievementPanel> achievements_;
    economy::BackKeyClose backKey_;
};

}  // namespace game
