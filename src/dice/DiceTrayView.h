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
    // Flies die `slot` of the pair (0 first, 1 second) from the tray's start point onto its place.
    void FlyIn(int slot, int face, float delaySec);
    gui::GObject* Flyer(int slot) const;
    gui::GObject* FlyTarget(int slot) const;

    UiRef<gui::GComponent> rotate_;
    UiRef<gui::GObject> zero_;
    UiRef<gui::GComponent> pair_;
    UiRef<gui::GComponent> pairButton_;
    UiRef<gui::GComponent> singleA_;
    UiRef<gui::GComponent> singleB_;
    UiRef<gui::GObject> point_;
    int serial_ = 0;
    int flyFaces_[2] = {0, 0};
};

}  // namespace game
