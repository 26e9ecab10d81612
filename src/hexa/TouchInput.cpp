/*
 * Turns drag events on the touch area into lifting, moving and dropping a piece, and plain taps
 * into rotation. The tray shows the piece at rest and the DragPiece carries it. The shared
 * dragging flag stays set from the lift until the drop or return reports back.
 */
#include "hexa/TouchInput.h"

#include <cmath>

#include "core/MsgSender.h"
#include "hexa/BlockGenerator.h"
#include "hexa/HexaTutorial.h"

namespace game {

bool TouchInput::InputAllowed() {
    if (BlockGenerator::InputLocked) return false;
    if (BlockGenerator::TutorialActive && (HexaTutorial::AtRotationStep() || HexaTutorial::AtDeleteStep()))
        return false;
    return true;
}

// The drag's home callback reads tray_, which is declared before drag_ and therefore built first
// and destroyed last.
TouchInput::TouchInput(gui::GComponent* touch, DropTargets& targets)
    : touch_(touch),
      tray_(std::make_unique<PieceTray>(touch)),
      drag_(std::make_unique<DragPiece>(targets, [this] { return tray_->Centre(); })) {
    dragging = false;
    if (!touch) return;
    gui::GObject* area = touch->FindChild("_TouchArea");
    area_ = area;
    if (!area) return;
    area->SetDraggable(true);
    area->onDragStart().Add([this](gui::EventContext& e) {
        e.StopPropagation();
        dragging = false;
        // A new press is ignored while the previous piece is still on its way.
        pressed_ = !drag_->busy();
        start_ = {e.input().x, e.input().y};
    });
    area->onDragMove().Add([this](gui::EventContext& e) {
        if (!pressed_ || !InputAllowed()) return;
        const Vector2 p{e.input().x, e.input().y};
        if (!dragging) {
            // A shift of (6, 8) is exactly 10 and does not lift yet; (8, 8), about 11.3, does.
            if (std::hypot(p.x - start_.x, p.y - start_.y) <= kLiftDistance) return;
            MsgSender::PlayClipSound("Hexa-点击");
            dragging = true;
            tray_->Hide();
        }
        drag_->MoveTo(p);
    });
    area->onDragEnd().Add([this](gui::EventContext& e) {
        // Dragging moves the area itself, so it goes back to its resting place for the next touch.
        if (gui::GObject* a = area_.get()) a->SetXY(13, 13);
        pressed_ = false;
        if (!dragging) return;
        // A last move at the lifting point, so a quick flick still tests the cell it ends on.
        drag_->MoveTo({e.input().x, e.input().y});
        // The flag falls only after the tray has its result, so a tap cannot rotate the piece
        // while it is still flying.
        auto done = [this](bool placed) {
            tray_->DropResult(placed);
            dragging = false;
        };
        // Input may have been locked after the lift; the piece then goes home without being
        // placed.
        if (InputAllowed())
            drag_->Drop(done);
        else
            drag_->Return(done);
    });
    touch->onClick().Add([this] {
        if (!dragging) tray_->Rotate();
    });
}

TouchInput::~TouchInput() {
    dragging = false;
}

void TouchInput::CancelDrag() {
    if (!dragging) return;
    // Cleared before the stage cancels, so a drag-end event raised by that call stops at its
    // dragging test and drops nothing.
    dragging = false;
    pressed_ = false;
    gui::Stage::inst().CancelDrag();
    if (gui::GObject* a = area_.get()) a->SetXY(13, 13);
    drag_->Return([this](bool) { tray_->DropResult(false); });
}

}  // namespace game
