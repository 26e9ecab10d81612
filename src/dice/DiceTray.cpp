/*
 * Turns touches on the tray's blank area into game actions: a drag hands the current piece to the
 * drag manager, a tap turns a pair. Both are refused unless a run is playing and not busy, and the
 * tutorial narrows them further. Replacing a piece hides the old one at once and shows the next
 * after half a second.
 */
#include "dice/DiceTray.h"

#include "core/Core.h"
#include "dice/DiceDragMgr.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceGuideHints.h"
#include "dice/DiceMainWindow.h"
#include "dice/DiceRunState.h"
#include "dice/UIShuffle.h"

namespace game {

DiceTray::DiceTray(DiceMainWindow& window, gui::GComponent* rotate) : window_(window), view_(rotate) {
    gui::Stage::inst().SetClickDragSensitivity(8);
    if (!rotate) return;
    if (gui::GObject* blank = rotate->GetChild("_Blank")) {
        blank->SetDraggable(true);
        blank->onDragStart().Add([this](gui::EventContext& ctx) { OnDragStart(ctx); });
        blank->onClick().Add([this] { OnClick(); });
    }
}

void DiceTray::OnDragStart(gui::EventContext& ctx) {
    // Comes before the checks so that the blank area itself isn't dragged, even when the piece may
    // not move.
    ctx.PreventDefault();
    if (!DiceRunState::InputAllowed()) return;
    const DiceInfo& piece = DiceGenerator::Current();
    if (DiceRunState::TutorialPending()) {
        // On the tutorial's third deal an unturned pair can't be dragged; OnClick accepts a tap in
        // just that state, so the player has to turn it first.
        if (DiceGenerator::DealCount == 3 && piece.Rotation == 0) return;
        DiceGuideHints::HideHand();
    }
    view_.HideViews();
    DiceDragMgr& drag = DiceDragMgr::_Inst();
    drag.StartDrag(1, ctx.input().touchId);
    drag.SetValue(piece);
}

void DiceTray::OnClick() {
    if (!DiceRunState::InputAllowed()) return;
    DiceInfo& piece = DiceGenerator::Current();
    if (piece.IsSingle) return;
    if (DiceRunState::TutorialPending() && !(DiceGenerator::DealCount == 3 && piece.Rotation == 0)) return;
    // Blocks taps and drags for 0.2 s, so a quick second tap can't turn the piece again
    // mid-animation.
    DiceRunState::HoldOn(0.2f);
    MsgSender::PlayClipSound("骰子-旋转");
    if (gui::GComponent* pair = view_.pair()) {
        if (auto* button = pair->GetChildAs<gui::GComponent>("_UIDouble")) {
            gui::GObject* a = button->GetChild("_DiceA");
            gui::GObject* b = button->GetChild("_DiceB");
            if (a && b && piece.Rotation == 2) button->SetChildIndex(a, button->numChildren() - 1);
            if (a && b && piece.Rotation == 0) button->SetChildIndex(b, button->numChildren() - 1);
        }
        // The transition is picked by the rotation before the turn (rotation 1 plays "t1"), so
        // this must stay ahead of Rotate().
        if (auto* t = pair->GetTransition("t" + std::to_string(piece.Rotation))) t->Play();
    }
    piece.Rotate();
    window_.GuideStep();
}

void DiceTray::Replace(const char* sound, int toolKind) {
    view_.HideViews();
    UIShuffle::Spawn(view_.HomePoint(), {});
    MsgSender::PlayClipSound(sound);
    // A second replacement within the 0.5 s makes the first timer do nothing, so just one new
    // piece is dealt.
    const int serial = ++serial_;
    gui::Timers::inst().CallLater(
        0.5f,
        [this, serial, toolKind] {
            if (serial != serial_) return;
            if (toolKind > 0)
                DiceGenerator::SetToolPiece(toolKind);
            else
                DiceGenerator::Release();
            window_.ShowNext();
        },
        view_.rotate());
}

void DiceTray::FreeShuffle() {
    Replace("刷新", 0);
}

void DiceTray::SetTool(int kind) {
    Replace("骰子-刷新", kind);
}

}  // namespace game
