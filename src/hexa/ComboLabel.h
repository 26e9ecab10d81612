#pragma once
// "x2", "x3" ... over the board while a chain goes on; it fades 3 s after the last combo.
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

class ComboLabel {
  public:
    explicit ComboLabel(gui::GComponent* combo);
    void Show(int combo);
    void OnUpdate(int elapsedMs);

  private:
    UiRef<gui::GComponent> combo_;
    bool shown_ = false;
    int sinceMs_ = 0;
};

// The praise after a chain of two or more merges.
class UIGood {
  public:
    static void Show(int merges);
};

}  // namespace game
