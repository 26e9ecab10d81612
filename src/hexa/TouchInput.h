#pragma once
// The finger on the tray's "_TouchArea": a move of more than 10 units lifts the piece, which then
// follows the finger; lifting the finger drops it.
#include <memory>

#include "core/Vector2.h"
#include "hexa/DragPiece.h"
#include "hexa/PieceTray.h"

namespace game {

class TouchInput {
  public:
    static constexpr float kLiftDistance = 10;
    // One finger for the whole process (the tutorial's hand reads it too).
    static inline bool dragging = false;

    TouchInput(gui::GComponent* touch, DropTargets& targets);
    ~TouchInput();
    void CancelDrag();
    // Dragging and the tools are open: no lock, and not at the lesson's rotation or delete step.
    static bool InputAllowed();

    PieceTray& tray() { return *tray_; }
    DragPiece& drag() { return *drag_; }

  private:
    UiRef<gui::GComponent> touch_;
    UiRef<gui::GObject> area_;
    std::unique_ptr<PieceTray> tray_;
    std::unique_ptr<DragPiece> drag_;
    Vector2 start_;
    bool pressed_ = false;
};

}  // namespace game
