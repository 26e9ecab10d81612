#pragma once
// The tray "_Rotate": shows the current piece and animates each new one in.
#include "core/Vector2.h"
#include "ui/window/UiRef.h"

namespace game {

class DiceTrayView {
  public:
    explicit DiceTrayView(gui::GComponent* rotate);
    void Refresh(bool reset);
    // The deal animation of the current piece.
    void ShowNext();
    void HideViews();
    gui::GComponent* rotate() const { return rotate_.get(); }
    gui::GComponent* pair() const { return pair_.get(); }
    Vector2 HomePoint() const;

  private:
    void FlyIn(gui::GObject* flyer, gui::GObject* target, int face, float delaySec, bool last);

    UiRef<gui::GComponent> rotate_;
    UiRef<gui::GObject> zero_;
    UiRef<gui::GComponent> pair_;
    UiRef<gui::GComponent> pairButton_;
    UiRef<gui::GComponent> singleA_;
    UiRef<gui::GComponent> singleB_;
    UiRef<gui::GObject> point_;
    int serial_ = 0;
};

}  // namespace game
