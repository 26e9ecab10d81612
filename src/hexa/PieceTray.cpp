/*
 * Shows the current piece by picking a page of the tray's controller: 0 for a single block, 1 for
 * a pair, 2 while the piece is hidden. The piece itself is held by BlockGenerator, and the tray
 * reads, rotates or discards it there. Rotate and DiscardAndDeal finish in delayed callbacks,
 * which first check a captured reference to the touch view and do nothing once it is gone.
 */
#include "hexa/PieceTray.h"

#include "core/MsgSender.h"
#include "hexa/BlockGenerator.h"
#include "hexa/HexaSchedule.h"
#include "hexa/HexaTutorial.h"
#include "hexa/PieceViews.h"
#include "hexa/UIGrid.h"
#include "hexa/UITweenGrid.h"
#include "platform/Random.h"

namespace game {

PieceTray::PieceTray(gui::GComponent* touch) : touch_(touch) {
    if (!touch) return;
    single_ = dynamic_cast<gui::GComponent*>(touch->FindChild("_Mode1"));
    pair_ = dynamic_cast<gui::GComponent*>(touch->FindChild("_Mode2"));
    if (gui::GComponent* s = single_.get()) s->SetScale(0.8f, 0.8f);
    if (gui::GComponent* p = pair_.get()) p->SetScale(0.8f, 0.8f);
}

void PieceTray::SetMode(int page) {
    if (gui::GComponent* t = touch_.get())
        if (gui::Controller* c = t->FindController("_Mode")) c->SetSelectedIndex(page);
}

Vector2 PieceTray::Centre() const {
    if (gui::GComponent* t = touch_.get()) {
        const gui::Vec2 c = t->RootCenter();
        return {c.x, c.y};
    }
    return {360, 1140};
}

void PieceTray::ShowPiece() {
    if (gui::GComponent* t = touch_.get())
        if (gui::Transition* tr = t->FindTransition("newblock")) tr->Play();
    Draw();
}

void PieceTray::Draw() {
    BlockData* piece = BlockGenerator::GetCurrent();
    if (!piece) return;
    SetMode(piece->IsSingle ? 0 : 1);
    // Draw leaves the rotation alone, so the pair is put at the piece's angle here, clearing
    // whatever the previous pair left.
    if (!piece->IsSingle) PieceViews::Turn(pair_.get(), piece->Rotation);
    PieceViews::Draw(*piece, single_.get(), pair_.get());
}

void PieceTray::Hide() {
    SetMode(2);
}

void PieceTray::FlyOut(std::function<void()> done) {
    SetMode(2);
    BlockData* piece = BlockGenerator::CurrentPiece;
    // The follow-up waits a fixed 0.3 s and not for the blocks to land. It runs even when there
    // was no piece to throw.
    auto later = [done = std::move(done)] {
        if (done) HexaSchedule::After(0.3f, done);
    };
    if (!piece) {
        later();
        return;
    }
    auto throwBlock = [](Vector2 at, int num, BlockKind kind, int direction) {
        UIGrid* g = UIGrid::Take();
        // Goes from the block's centre to its view position: a centre of (360, 1140) places the
        // view at (300, 1071).
        g->PlaceFree(at.x - 60, at.y - 69, num);
        // UIGrid::SetKind announces a BOOM block with its cell key, which is -1 for a free block,
        // so a bomb is thrown without its kind.
        g->SetKind(kind == BlockKind::BOOM ? BlockKind::NONE : kind);
        if (gui::GButton* v = g->_Grid()) {
            v->SetScale(0.8f, 0.8f);
            v->TweenScale({1, 1}, 0.5f);
        }
        UITweenGrid::Throw(g, direction, true, {});
    };
    MsgSender::SendInt2(MsgID::SetVibrator, 15, 170);
    if (piece->IsSingle) {
        Vector2 at = Centre();
        if (gui::GComponent* s = single_.get()) {
            const gui::Vec2 c = s->RootCenter();
            at = {c.x, c.y};
        }
        throwBlock(at, piece->NumA, piece->Kind, platform::Random::Range(-100, 100) <= 0 ? -1 : 1);
    } else {
        Vector2 at = Centre();
        bool n0Left = true;
        if (gui::GComponent* p = pair_.get()) {
            gui::GObject* n0 = p->FindChild("n0");
            gui::GObject* n1 = p->FindChild("n1");
            if (n0 && n1) {
                const gui::Vec2 c0 = n0->RootCenter(), c1 = n1->RootCenter();
                at = {c0.x, c0.y};
                // The block on the left flies left: with n0 at x 300 and n1 at x 400, n0 gets -1
                // and n1 gets +1.
                n0Left = c0.x < c1.x;
            }
        }
        throwBlock(at, piece->NumA, piece->KindOf(0), n0Left ? -1 : 1);
        throwBlock(at, piece->NumB, piece->KindOf(1), n0Left ? 1 : -1);
    }
    later();
}

void PieceTray::DiscardAndDeal() {
    FlyOut([this, ref = touch_] {
        if (!ref) return;
        // The old piece must go before ShowPiece, which draws whatever BlockGenerator then gives
        // as current.
        BlockGenerator::Discard();
        ShowPiece();
    });
    MsgSender::PlayClipSound("Hexa-结束落下");
}

void PieceTray::DropResult(bool placed) {
    if (placed) {
        BlockGenerator::Discard();
        ShowPiece();
        return;
    }
    // A refused drop leaves the piece as it was, so turning the page back is enough and nothing is
    // redrawn.
    if (BlockData* piece = BlockGenerator::CurrentPiece) SetMode(piece->IsSingle ? 0 : 1);
}

// Turns the data at once and lets the view catch up by tween. Refused for a single block, during a
// running turn, and in the tutorial outside its rotation step.
bool PieceTray::Rotate() {
    BlockData* piece = BlockGenerator::CurrentPiece;
    if (!piece || piece->IsSingle || rotating_) return false;
    if (BlockGenerator::TutorialActive && !HexaTutorial::AtRotationStep()) return false;
    gui::GComponent* pair = pair_.get();
    rotating_ = true;
    MsgSender::PlayClipSound("骰子-旋转");
    // The old angle has to be read before the piece turns. The tween then ends at from + 60, so a
    // turn from 300 goes on to 360 and does not spin back to 0.
    const float from = 60.0f * static_cast<float>(piece->Rotation);
    piece->Rotate();
    const BlockRotation now = piece->Rotation;
    if (pair) {
        pair->SetRotation(from);
        pair->TweenRotate(from + 60, 0.2f);
        for (const char* n : {"n0", "n1"})
            if (gui::GObject* b = pair->FindChild(n)) {
                // The blocks turn against the pair by the same amount, which keeps their numbers
                // upright throughout the tween.
                b->SetRotation(-from);
                b->TweenRotate(-(from + 60), 0.2f);
            }
        // The drawing order changes at the start of the turn, except when the turn ends at NONE:
        // that swap waits 0.18 s, close to the end of the 0.2 s tween.
        if (gui::GObject* n0 = pair->FindChild("n0"); n0 && now != BlockRotation::NONE) {
            if (gui::GObject* n1 = pair->FindChild("n1"))
                pair->SetChildIndex(PieceViews::SecondUnder(now) ? n1 : n0, 0);
        }
    }
    UiRef<gui::GComponent> ref = touch_;
    gui::Timers::inst().CallLater(0.18f, [this, ref, now] {
        if (!ref || now != BlockRotation::NONE) return;
        if (gui::GComponent* p = pair_.get())
            if (gui::GObject* n0 = p->FindChild("n0")) p->SetChildIndex(n0, 0);
    });
    // Runs after the tween has ended, then opens the tray for the next turn. The piece is read
    // again because it may have changed meanwhile, and Turn sets the exact angle and order.
    gui::Timers::inst().CallLater(0.3f, [this, ref] {
        if (!ref) return;
        rotating_ = false;
        if (BlockData* p = BlockGenerator::CurrentPiece; p && !p->IsSingle)
            PieceViews::Turn(pair_.get(), p->Rotation);
    });
    MsgSender::SendNil(MsgID::HexaUpdate);
    return true;
}

}  // namespace game
