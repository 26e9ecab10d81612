#pragma once
// Experience orbs after a run: they gather around the screen centre and fly one by one into the
// level badge; then the experience is added and the level-up notice may follow.
#include <set>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

class ExpOrbs {
  public:
    static constexpr int kMaxOrbs = 49;
    static constexpr int kStepMs = 20;

    ExpOrbs(gui::GComponent* lvBtn, std::function<void()> refreshLevel);
    ~ExpOrbs();
    void FlyExp(int orbs, MsgCallback callback);
    void OnUpdate(int elapsedMs);
    int orbCount() const { return static_cast<int>(orbs_.size()); }
    bool active() const { return active_; }

  private:
    void RemoveOrbs();

    UiRef<gui::GComponent> lvBtn_;
    Vector2 target_{166, 76};
    std::function<void()> refreshLevel_;
    std::vector<UiRef<gui::GObject>> orbs_;
    std::set<std::pair<int, int>> used_;
    int count_ = 0;
    int next_ = 0;
    bool active_ = false;
    int acc_ = 0;
    MsgCallback callback_;
};

}  // namespace game
