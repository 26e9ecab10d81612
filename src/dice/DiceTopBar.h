#pragma once
// The top bar: best and score, pause.
#include "ui/window/UiRef.h"

namespace game {

class DiceTopBar {
  public:
    explicit DiceTopBar(gui::GComponent& view);
    void Refresh();  // best, and the score tween (start of a run)
    void TweenScore();
    void OnUpdate();

  private:
    void FollowScore();

    UiRef<gui::GProgressBar> best_;
    UiRef<gui::GProgressBar> score_;
    UiRef<gui::GButton> gift_;
    bool followScore_ = false;  // the best shown climbs with the score shown
};

}  // namespace game
