/*
 * Maps the dragged piece to board cells or the waste bin and acts on the result. OnUpdate polls
 * Target during a drag and refreshes hover, bin and preview when the answer changes; OnDrop asks
 * Target again and passes the piece to the bin or to DiceDrop. The dice positions come from the
 * drag agent, so both need it still on the root.
 */
#include "dice/DiceDropTarget.h"

#include <cmath>

#include "core/Core.h"
#include "dice/DiceBoard.h"
#include "dice/DiceDragMgr.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceGuideHints.h"
#include "dice/DiceMainWindow.h"
#include "dice/DiceMergePreview.h"
#include "dice/DiceRunState.h"
#include "dice/DiceTray.h"
#include "dice/DiceWasteBin.h"
#include "dice/UIDiceInfo.h"

namespace game {

int DiceDropTarget::CellUnder(Vector2 point) {
    for (int x = 0; x < DiceCell::kSize; ++x)
        for (int y = 0; y < DiceCell::kSize; ++y) {
            const Vector2 c = DiceBoard::CellPoint(DiceCell::Key(x, y));
            // Each cell accepts a square reaching just under 60 units from its centre on both
            // axes: an offset of (59, 59) hits, (60, 0) does not.
            if (std::fabs(c.x - point.x) < 60 && std::fabs(c.y - point.y) < 60) return DiceCell::Key(x, y);
        }
    return -1;
}

// The board is tried first, with the centres of the dice, and a pair needs both cells empty. If
// that fails, the bin is tried with the drag point, within a radius of 80. While a guide is active
// the bin counts only if that guide is the bin's own.
int DiceDropTarget::Target(int& b) const {
    b = -1;
    DiceDragMgr& drag = DiceDragMgr::_Inst();
    const DiceInfo& piece = DiceGenerator::Current();
    const int a = CellUnder(drag._PosA());
    if (a >= 0) {
        if (piece.IsSingle) {
            if (DiceBoard::IsEmpty(a)) return a;
        } else {
            b = CellUnder(drag._PosB());
            if (b >= 0 && DiceBoard::AreEmpty(a, b)) return a;
        }
    }
    DiceWasteBin* bin = window_.bin();
    if (!bin || !bin->Visible() || (DiceRunState::GuideActive() && !DiceRunState::BinGuide)) return -1;
    const Vector2 p = drag._Pos(), binPoint = bin->Point();
    if (std::hypot(p.x - binPoint.x, p.y - binPoint.y) < 80) {
        b = kBin;
        return kBin;
    }
    return -1;
}

void DiceDropTarget::OnUpdate() {
    DiceDragMgr& drag = DiceDragMgr::_Inst();
    if (!drag.dragging()) {
        if (wasDragging_) {
            DiceBoard::ClearHover();
            // Forgets the last target, so the next drag compares against nothing and marks its
            // first cell even if it is the same one.
            lastA_ = lastB_ = -1;
        }
        wasDragging_ = false;
        return;
    }
    wasDragging_ = true;
    int b = -1;
    const int a = Target(b);
    if (a == lastA_ && b == lastB_) return;
    // The size and the lid change only on crossing the bin's edge; moving between cells leaves
    // both alone.
    if (a == kBin && lastA_ != kBin) {
        drag.SetScale(0.5f);
        if (DiceWasteBin* bin = window_.bin()) bin->Open();
    } else if (a != kBin && lastA_ == kBin) {
        drag.SetScale(1);
        if (DiceWasteBin* bin = window_.bin()) bin->Close();
    }
    lastA_ = a;
    lastB_ = b;
    DiceBoard::SetHover(a, b);
    if (a < 0 || a == kBin) {
        DiceMergePreview::Clear();
        return;
    }
    const DiceInfo& piece = DiceGenerator::Current();
    if (piece._IsSuper) {
        DiceMergePreview::Clear();
        return;
    }
    if (piece.IsSingle)
        DiceMergePreview::Preview(true, a, piece.FaceA, 0, 0);
    else
        DiceMergePreview::Preview(false, a, piece.FirstFace(), b, piece.SecondFace());
}

void DiceDropTarget::OnDrop() {
    int b = -1;
    const int a = Target(b);
    if (a == kBin) {
        if (DiceWasteBin* bin = window_.bin()) bin->Drop(window_.tray().view().HomePoint());
        return;
    }
    DiceDrop(a, b);
}

// The tray piece reappears in the callback. That callback holds a plain pointer to the window, so
// the window must outlive the flight.
void DiceDropTarget::FlyBack(float startScale, bool redeal) {
    const Vector2 pos = DiceDragMgr::_Inst()._Pos();
    DiceMainWindow* w = &window_;
    UIDiceInfo::TweenBack(
        pos, window_.tray().view().HomePoint(),
        [w, redeal] {
            w->tray().ShowAgain();
            if (redeal) MsgSender::SendNil(MsgID::DiceRefresh);
        },
        startScale);
}

void DiceDropTarget::DiceDrop(int a, int b) {
    DiceMergePreview::Clear();
    if (!DiceBoard::IsDropAllowed(a, b)) {
        MsgSender::PlayClipSound("骰子-骰子放回原点");
        FlyBack(1, false);
        DiceGuideHints::RestartHand();
        return;
    }
    // A missed board flies back without a redeal. Two dice over one cell, such as a = b = 202,
    // also fly back, but then DiceRefresh is sent on arrival.
    if (a < 0 || a == b) {
        MsgSender::PlayClipSound("骰子-骰子放回原点");
        FlyBack(1, a >= 0);
        return;
    }
    const Vector2 pos = DiceDragMgr::_Inst()._Pos();
    const bool single = DiceGenerator::Current().IsSingle;
    // The cells are captured by value, so placing the dice needs neither the drag agent nor this
    // object.
    UIDiceInfo::TweenDesk(pos, DiceBoard::DropPoint(a, single ? -1 : b),
                          [a, b, single] { DiceBoard::Place(a, single ? -1 : b); });
}

}  // namespace game
