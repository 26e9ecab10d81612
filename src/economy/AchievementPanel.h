#pragma once
// The achievement badges of the task window: one item per achievement name, showing the tier the
// player is working on and how far along it is.
#include <string>
#include <vector>

#include "gui/Gui.h"
#include "ui/Ui.h"

namespace game {

struct TaskData;
class Task;

class AchievementPanel {
  public:
    // What a badge shows for its representative task.
    struct Badge {
        std::string name;
        std::string level;
        float fill = 1;
        std::string percent;
        int mode = 0;
    };

    explicit AchievementPanel(gui::GList* list);
    // Asks for the task list and shows one badge per achievement name.
    void Refresh();
    // The representative of each name, in the order the names first appear.
    static std::vector<TaskData*> Representatives(const std::vector<TaskData*>& tasks);
    static Badge BadgeOf(const TaskData& representative);
    const std::vector<TaskData*>& shown() const { return shown_; }

  private:
    void Render(int index, gui::GObject* item);

    UiRef<gui::GList> list_;
    std::vector<TaskData*> shown_;
};

}  // namespace game
