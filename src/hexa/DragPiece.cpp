/*
 * Keeps one "_UIMove" widget on the GUI root and shows it above the finger while the tray piece is
 * dragged. MoveTo places it and passes the centres of its blocks to the shared DropTargets, so
 * cells are chosen by where the blocks appear, not by where the finger is. Drop takes the stored
 * targets and animates onto them, or falls back to Return, which flies the piece home. Both hide
 * the widget at the end, and the next MoveTo treats a hidden widget as a new drag.
 */
#include "hexa/DragPiece.h"

#include "core/MsgSender.h"
#include "hexa/BlockGenerator.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaSchedule.h"
#include "hexa/HexaTutorial.h"
#include "hexa/PieceViews.h"

namespace game {

DragPiece::DragPiece(DropTargets& targets, std::function<Vector2()> trayCentre)
    : targets_(targets), trayCentre_(std::move(trayCentre)) {
    EnsureView();
}

DragPiece::~DragPiece() {
    if (gui::GComponent* v = view_.get(); v && v->parent()) v->parent()->RemoveChild(v);
}

void DragPiece::EnsureView() {
    // The reference turns empty once the widget is gone, so a lost view is made again on the next
    // move.
    if (view_) return;
    auto made = gui::UIPackage::CreateObject("Game", "_UIMove");
    auto* com = dynamic_cast<gui::GComponent*>(made.get());
    if (!com) return;
    com->SetVisible(false);
    com->SetTouchable(false);
    view_ = com;
    gui::GRoot::inst().AddChild(std::move(made));
}

bool DragPiece::shown() const {
    gui::GComponent* v = view_.get();
    return v && v->visible();
}

float DragPiece::LiftFor(const BlockData& piece) {
    if (piece.IsSingle) return 150;
    switch (piece.Rotation) {
        case BlockRotation::R60:
        case BlockRotation::R120:
        case BlockRotation::R240:
        case BlockRotation::R300:
            return 200;
        default:
            return 150;
    }
}

void DragPiece::MoveTo(Vector2 finger) {
    EnsureView();
    gui::GComponent* v = view_.get();
    BlockData* piece = BlockGenerator::CurrentPiece;
    if (!v || !piece) return;
    auto* single = dynamic_cast<gui::GComponent*>(v->FindChild("_Mode1"));
    auto* pair = dynamic_cast<gui::GComponent*>(v->FindChild("_Mode2"));
    // Only the first move of a drag finds the view hidden. The page, the drawing and the lift are
    // set here once; later moves just shift and turn the piece, so the lift stays the one chosen
    // at pick-up.
    if (!v->visible()) {
        gui::GRoot::inst().BringChildToFront(v);
        v->SetVisible(true);
        if (gui::Controller* c = v->FindController("_Mode")) c->SetSelectedIndex(piece->IsSingle ? 0 : 1);
        PieceViews::Draw(*piece, single, pair);
        v->SetScale(0.8f, 0.8f);
        v->TweenScale({1, 1}, 0.2f);
        lift_ = LiftFor(*piece);
    }
    // The move and the turn come before the centres are read below, because the fit test needs the
    // blocks' new places in root coordinates.
    v->SetXY(finger.x, finger.y - lift_);
    if (!piece->IsSingle) PieceViews::Turn(pair, piece->Rotation);
    auto imageCentre = [](gui::GComponent* block) -> Vector2 {
        // A missing block reports a point far off the board, so it fits no cell.
        if (!block) return {-1000, -1000};
        gui::GObject* img = block->FindChild("_Image");
        const gui::Vec2 c = (img ? img : block)->RootCenter();
        return {c.x, c.y};
    };
    Vector2 a, b;
    if (piece->IsSingle) {
        a = imageCentre(single);
    } else if (pair) {
        a = imageCentre(dynamic_cast<gui::GComponent*>(pair->FindChild("n0")));
        b = imageCentre(dynamic_cast<gui::GComponent*>(pair->FindChild("n1")));
    }
    targets_.UpdateTargets(*piece, a, b);
}

void DragPiece::Drop(std::function<void(bool)> done) {
    BlockData* piece = BlockGenerator::CurrentPiece;
    gui::GComponent* v = view_.get();
    if (!piece || !v) {
        if (done) done(false);
        return;
    }
    // TakeDrop clears the targets as it answers, so d carries the keys through the animation.
    const DropTargets::Drop d = targets_.TakeDrop(*piece);
    if (!d.accepted) {
        Return(std::move(done));
        return;
    }
    busy_ = true;
    HexaTutorial::HideHandStatic();
    MsgSender::PlayClipSound("Hexa-点击放下未合成");
    UiRef<gui::GComponent> ref = v;
    v->TweenMove({d.point.x, d.point.y}, 0.06f)
        .OnComplete([this, ref, d, done = std::move(done)](gui::GTweener&) {
            if (!ref) return;
            busy_ = false;
            // The piece is fetched again because CurrentPiece may have changed during the 0.06 s
            // flight; without one, nothing is placed and done gets false.
            BlockData* p = BlockGenerator::CurrentPiece;
            const bool placed = p && HexaBoard::PlacePiece(*p, d.keyA, d.keyB);
            ref->SetVisible(false);
            targets_.Clear(nullptr);
            if (placed) {
                // Counts this drop as pending during the 0.1 s before its merge check. The count
                // is lowered just before CheckLoop, and done(true) has already run by then.
                ++HexaBoard::ChainsPending;
                HexaSchedule::After(0.1f, [] {
                    --HexaBoard::ChainsPending;
                    HexaBoard::CheckLoop();
                });
            }
            if (done) done(placed);
        });
}

void DragPiece::Return(std::function<void(bool)> done) {
    gui::GComponent* v = view_.get();
    if (!v) {
        if (done) done(false);
        return;
    }
    busy_ = true;
    const Vector2 home = trayCentre_ ? trayCentre_() : Vector2{360, 1140};
    v->TweenScale({0.8f, 0.8f}, 0.2f);
    UiRef<gui::GComponent> ref = v;
    v->TweenMove({home.x, home.y}, 0.1f).OnComplete([this, ref, done = std::move(done)](gui::GTweener&) {
        if (!ref) return;
        busy_ = false;
        MsgSender::PlayClipSound("Hexa-点击放回原处");
        targets_.Clear(nullptr);
        ref->SetVisible(false);
        if (done) done(false);
    });
}

}  // namespace game
