#pragma once
// The bomb meter: fills with merged dice, then a tap hands out a bomb.
#include "ui/window/UiRef.h"

namespace game {

class DiceMainWindow;

class DiceBombBar {
  public:
    static constexpr int kFull = 100;
    DiceBombBar(DiceMainWindow& window, gui::GProgressBar* bar);
    void Refresh();
    void ResetDisplay();
    void OnClick();
    gui::GProgressBar* bar() const { return bar_.get(); }

  private:
    DiceMainWindow& window_;
    UiRef<gui::GProgressBar> bar_;
    int shown_ = -1;
};

}  // namespace game
