#pragma once
// The waste bin: discards the current piece for coins.
#include "core/Vector2.h"
#include "ui/window/UiRef.h"

namespace game {

class DiceMainWindow;

class DiceWasteBin {
  public:
    DiceWasteBin(DiceMainWindow& window, gui::GButton* button);
    void RefreshLabel();
    void Open();
    void Close();
    void Drop(Vector2 home);
    bool Visible() const;
    Vector2 Point() const;
    gui::GButton* button() const { return button_.get(); }

  private:
    DiceMainWindow& window_;
    UiRef<gui::GButton> button_;
    bool open_ = false;
};

}  // namespace game
