#pragma once
// The piece riding above the finger while it is dragged: 150 units above it, 200 for a pair turned
// so that its blocks stack (R60, R120, R240, R300). Its blocks' centres feed the fit test.
#include <functional>
#include <memory>

#include "gui/Gui.h"
#include "hexa/DropTargets.h"
#include "ui/window/UiRef.h"

namespace game {

class DragPiece {
  public:
    DragPiece(DropTargets& targets, std::function<Vector2()> trayCentre);
    ~DragPiece();

    void MoveTo(Vector2 finger);
    // Drops where the fit test points; done(placed).
    void Drop(std::function<void(bool)> done);
    void Return(std::function<void(bool)> done);
    bool shown() const;
    // A drop or return animation is running.
    bool busy() const { return busy_; }
    float lift() const { return lift_; }
    gui::GComponent* view() const { return view_.get(); }

    static float LiftFor(const BlockData& piece);

  private:
    void EnsureView();
    void Finish();

    DropTargets& targets_;
    std::function<Vector2()> trayCentre_;
    UiRef<gui::GComponent> view_;
    float lift_ = 140;
    bool busy_ = false;
};

}  // namespace game
