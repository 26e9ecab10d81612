/*
 * Keeps a block's cell, number and kind, and mirrors them in a view when there is one. Placing
 * writes the data first and returns before any view work if the root or parent is absent, so
 * scoring and messages work without it. The view is owned by its parent while attached and by
 * parked_ otherwise. Delayed steps compare the generation they captured, because the object may
 * have been reused by then.
 */
#include "hexa/UIGrid.h"

#include "core/MsgSender.h"
#include "core/ObjectPool.h"
#include "effects/UIStar.h"
#include "hexa/DropTargets.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaDraw.h"
#include "hexa/HexaRunState.h"
#include "hexa/HexaSchedule.h"
#include "hexa/UIEffect.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/UIText.h"

namespace game {

UIGrid* UIGrid::Take() {
    return ObjectPool::Take<UIGrid>();
}

gui::GButton* UIGrid::EnsureView() {
    if (gui::GButton* v = view_.get()) return v;
    parked_.reset();
    auto made = gui::UIPackage::CreateObject("Game", "_UIGrid");
    auto* button = dynamic_cast<gui::GButton*>(made.get());
    if (!button) return nullptr;
    button->SetTouchable(false);
    view_ = button;
    // A new view has no parent yet, so parked_ owns it until AttachTo hands it over.
    parked_ = std::move(made);
    return button;
}

void UIGrid::AttachTo(gui::GComponent* parent, float x, float y) {
    gui::GButton* v = EnsureView();
    if (!v || !parent) return;
    if (v->parent() != parent) {
        // Ownership comes from parked_ or from the old parent, and moves on to the new one. A view
        // already under the right parent is just repositioned.
        std::unique_ptr<gui::GObject> owned =
            parked_ ? std::move(parked_) : (v->parent() ? v->parent()->RemoveChild(v) : nullptr);
        if (!owned) return;
        parent->AddChild(std::move(owned));
    }
    v->SetXY(x, y);
}

void UIGrid::Place(int key, int num) {
    CellKey = key;
    Num = num;
    if (!_Root) return;
    const Vector2 p = DropTargets::SlotPosition(key, false);
    AttachTo(_Root.get(), p.x, p.y);
    Show();
}

void UIGrid::PlaceFree(float x, float y, int num) {
    CellKey = -1;
    Num = num;
    // The view goes under the GUI root, yet the board root is still tested, so a run without a
    // play screen creates no views.
    if (!_Root) return;
    AttachTo(&gui::GRoot::inst(), x, y);
    Show();
}

void UIGrid::PlaceIn(int key, int num, gui::GComponent* parent) {
    CellKey = key;
    Num = num;
    if (!parent) return;
    const Vector2 p = DropTargets::SlotPosition(key, false);
    AttachTo(parent, p.x, p.y);
    Show();
    PlayTransition("Fade");
}

// Resets what earlier animations may have left on a reused view, such as alpha 0 after
// MoveAndVanish or the angle of a throw.
void UIGrid::Show() {
    gui::GButton* v = view_.get();
    if (!v) return;
    if (gui::GObject* s = v->FindChild("_Shadow")) s->SetVisible(true);
    v->SetVisible(true);
    v->SetRotation(0);
    v->SetAlpha(1);
    v->SetScale(1, 1);
    Redraw();
}

void UIGrid::Redraw() {
    if (gui::GButton* v = view_.get()) {
        HexaDraw::DrawBlock(Num, v, nullptr, true, -1);
        HexaDraw::SetMarker(v, static_cast<int>(_BLOCK_MODE));
    }
}

void UIGrid::SetKind(BlockKind kind) {
    _BLOCK_MODE = kind;
    if (gui::GButton* v = view_.get()) HexaDraw::SetMarker(v, static_cast<int>(kind));
    // Sent with or without a view. The message carries CellKey, so the block must be placed before
    // it becomes a bomb.
    if (kind == BlockKind::BOOM) MsgSender::SendInt(MsgID::HexaBoom, CellKey);
}

// Reports a star or lucky block once: the kind is cleared afterwards, so a second call sends
// nothing.
void UIGrid::Collect() {
    if (_BLOCK_MODE == BlockKind::STAR) MsgSender::SendVec(MsgID::HEXA_STAR, Centre());
    if (_BLOCK_MODE == BlockKind::LUCKY) MsgSender::SendVec(MsgID::HEXA_LUCKY, Centre());
    _BLOCK_MODE = BlockKind::NONE;
    if (gui::GButton* v = view_.get()) HexaDraw::SetMarker(v, 0);
}

void UIGrid::SetOrder(int index) {
    if (gui::GButton* v = view_.get()) v->SetSortingOrder(index);
}

void UIGrid::SetGlow(bool on) {
    if (gui::GButton* v = view_.get())
        if (gui::GObject* glow = v->FindChild("_Faguang")) glow->SetVisible(on);
}

void UIGrid::MoveAndVanish(Vector2 target) {
    // Collected before the move starts, so the reward is reported from the block's own place.
    Collect();
    const uint32_t gen = generation_;
    if (gui::GButton* v = view_.get()) {
        v->TweenMove({target.x, target.y}, 0.5f);
        v->TweenFade(0, 0.5f);
    }
    HexaSchedule::After(0.5f, [this, gen] {
        if (gen == generation_ && !pooled) ObjectPool::Recycle(this);
    });
}

// Raises the number first, so the redraw, the score and the message all use the new value. Below
// kTopNum it ends after collecting; from kTopNum on the block shakes for a second and is then
// removed.
void UIGrid::AddNum() {
    ++Num;
    Redraw();
    MsgSender::SendInt2(MsgID::SetVibrator, 15, 170);
    const bool shown = _Root && view_;
    PlayTransition("AddNum");
    if (shown) UIStar::Spawn(Centre());
    const int gained = HexaRunState::AddScore(Num);
    if (shown && gained > 0) {
        const Vector2 c = Centre();
        UIText::Create(c.x, c.y, gained);
    }
    MsgSender::SendInt2(MsgID::HexaAddNum, CellKey, Num);
    Collect();
    if (Num <= kTopNum - 1) return;
    StopTransition("AddNum");
    PlayTransition("Shake");
    const uint32_t gen = generation_;
    HexaSchedule::After(1.0f, [this, gen, shown] {
        if (gen != generation_ || pooled) return;
        // The burst comes before the removal, because a reset clears the number and cell it
        // depends on.
        if (shown) UIEffect::Play(Num, Centre());
        // Removes the block only if the board still has this very one at that cell.
        if (HexaBoard::TryGetBlock(CellKey) == this) HexaBoard::RemoveBlock(CellKey, true);
        if (shown) TextUtil::PlayLevelUpCelebration();
    });
}

void UIGrid::PlayTransition(const char* name) {
    if (gui::GButton* v = view_.get())
        if (gui::Transition* t = v->FindTransition(name)) t->Play();
}

void UIGrid::StopTransition(const char* name) {
    if (gui::GButton* v = view_.get())
        if (gui::Transition* t = v->FindTransition(name)) t->Stop(true, false);
}

Vector2 UIGrid::Position() const {
    if (gui::GButton* v = view_.get()) return {v->x(), v->y()};
    return DropTargets::SlotPosition(CellKey, false);
}

// Gives root coordinates, unlike Position, which is relative to the parent. Without an attached
// view the centre is worked out from the cell key.
Vector2 UIGrid::Centre() const {
    if (gui::GButton* v = view_.get(); v && v->parent()) {
        const gui::Vec2 c = v->LocalToRoot({v->width() * 0.5f, v->height() * 0.5f});
        return {c.x, c.y};
    }
    return DropTargets::SlotPosition(CellKey, true);
}

void UIGrid::ResetForPool() {
    // Raised before anything else and even without a view, which makes all delayed steps captured
    // earlier stale.
    ++generation_;
    CellKey = -1;
    Num = 0;
    _BLOCK_MODE = BlockKind::NONE;
    gui::GButton* v = view_.get();
    if (!v) return;
    // A tween left running would go on moving or fading the view in its next use.
    gui::GTween::Kill(v);
    if (gui::Transition* t = v->FindTransition("Fade")) t->Stop(true, false);
    if (gui::Transition* t = v->FindTransition("Shake")) t->Stop(true, false);
    if (gui::Transition* t = v->FindTransition("AddNum")) t->Stop(true, false);
    v->SetVisible(false);
    SetGlow(false);
    HexaDraw::SetMarker(v, 0);
    // Taking the view out of its parent lets it survive that parent's destruction while the block
    // is pooled.
    if (!parked_ && v->parent()) parked_ = v->parent()->RemoveChild(v);
}

void UIGrid::DisposeFromPool() {
    // A parked view is owned by parked_ and freed below; an attached one has to be taken from its
    // parent.
    if (gui::GButton* v = view_.get(); v && !parked_ && v->parent()) v->parent()->RemoveChild(v);
    view_.Reset();
    parked_.reset();
}

}  // namespace game
