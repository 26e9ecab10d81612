#pragma once
// The tray under the board ("_Touch"): shows the current piece, turns a pair on a tap, throws the
// piece out (delete tool, bomb, restart) and deals the next one.
#include <functional>

#include "core/Vector2.h"
#include "gui/Gui.h"
#include "hexa/BlockData.h"
#include "ui/window/UiRef.h"

namespace game {

class PieceTray {
  public:
    explicit PieceTray(gui::GComponent* touch);

    void ShowPiece();
    void Draw();
    void Hide();
    void FlyOut(std::function<void()> done);
    void DiscardAndDeal();
    void DropResult(bool placed);
    // A tap on the tray: turns a pair when allowed. True when it turned.
    bool Rotate();
    bool rotating() const { return rotating_; }
    gui::GComponent* touch() const { return touch_.get(); }
    Vector2 Centre() const;

  private:
    void SetMode(int page);

    UiRef<gui::GComponent> touch_;
    UiRef<gui::GComponent> single_;
    UiRef<gui::GComponent> pair_;
    bool rotating_ = false;
};

}  // namespace game
