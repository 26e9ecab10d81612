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
    UiRef<gui::GProgressBar> best_;
    UiRef<gui::GProgressBar> score_;
    UiRef<gui::GButton> gift_;
};

}  // namespace game
