/*
 * Drives the first-run lesson and the score-based tool unlocks by switching controller pages and
 * asking DiceGuideHints for the hand, arrow and panel. Step follows the deal count through three
 * lessons and then ends the tutorial; CheckUnlocks opens tools at score limits and starts their
 * guides. Stored preferences remember the unlocks, while flags in DiceRunState mark a running
 * guide until OnBombClick or EndBinGuide clears them.
 */
#include "dice/DiceGuideCtrl.h"

#include "data/PlayerPrefsMgr.h"
#include "dice/DiceBoard.h"
#include "dice/DiceBombBar.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceGuideHints.h"
#include "dice/DiceHistory.h"
#include "dice/DiceMainWindow.h"
#include "dice/DiceRunState.h"
#include "dice/DiceTray.h"

namespace game {
namespace {

Vector2 Mid(Vector2 a, Vector2 b) {
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}

Vector2 PointOf(gui::GObject* o) {
    if (!o) return {0, 0};
    const gui::Vec2 c = o->RootCenter();
    return {c.x, c.y};
}

}  // namespace

DiceGuideCtrl::DiceGuideCtrl(DiceMainWindow& window, gui::GComponent& view) : window_(window), view_(&view) {
    rotate_ = view.GetChildAs<gui::GComponent>("_Rotate");
    wenhao1_ = view.GetChild("_Wenhao1");
    wenhao2_ = view.GetChild("_Wenhao2");
    boom_ = view.GetChildAs<gui::GComponent>("_Boom");
    bin_ = view.GetChildAs<gui::GComponent>("_GarbageCan");
    hintArea_ = view.GetChild("_GuideHint");
    ApplyVisibility();
    // The hook captures this object and the destructor clears it without looking at who set it, so
    // two controllers must not overlap in time.
    DiceGuideHints::EndBinGuide = [this] { EndBinGuide(); };
}

DiceGuideCtrl::~DiceGuideCtrl() {
    DiceGuideHints::EndBinGuide = nullptr;
}

// Accepts a missing owner or controller and does nothing, so callers can pass view parts without
// testing them.
void DiceGuideCtrl::Page(gui::GComponent* owner, const char* controller, int page) {
    if (!owner) return;
    if (auto* c = owner->GetController(controller)) c->SetSelectedIndex(page);
}

// Rebuilds the locked or unlocked look from the stored preferences: for each tool either its own
// control or its placeholder is visible, not both.
void DiceGuideCtrl::ApplyVisibility() {
    const bool bomb = PlayerPrefsMgr::GetInt(kWenhao1, 0) != 0;
    const bool bin = PlayerPrefsMgr::GetInt(kWenhao2, 0) != 0;
    if (wenhao1_) wenhao1_->SetVisible(!bomb);
    if (boom_) boom_->SetVisible(bomb);
    if (wenhao2_) wenhao2_->SetVisible(!bin);
    if (bin_) bin_->SetVisible(bin);
    Page(view_.get(), "_GuideEnd", PlayerPrefsMgr::GetInt(kUnlock0, 0) != 0 ? 1 : 0);
}

void DiceGuideCtrl::Step() {
    if (!DiceRunState::TutorialPending()) return;
    Page(view_.get(), "_Guide", 1);
    DiceRunState::Playing = true;
    const Vector2 home = window_.tray().view().HomePoint();
    // A piece must have been dealt before this runs: a count of 0 would fall into the last branch
    // and finish the tutorial. Counts 1 to 3 match the three fixed pieces that the generator deals
    // while the tutorial is pending.
    const int deal = DiceGenerator::DealCount;
    if (deal == 1) {
        DiceGuideHints::ShowArrow(202, -1);
        DiceGuideHints::ShowHint(1, hintArea_.get());
        DiceGuideHints::ShowHand(home, DiceBoard::CellPoint(202), true);
        DiceBoard::SetGuideCells(202, -1);
        Page(rotate_.get(), "_Guide", 1);
    } else if (deal == 2) {
        DiceGuideHints::ShowHand(home, Mid(DiceBoard::CellPoint(103), DiceBoard::CellPoint(203)), true);
        DiceGuideHints::ShowArrow(103, 203);
        DiceGuideHints::ShowHint(1, hintArea_.get());
        DiceBoard::SetGuideCells(103, 203);
    } else if (deal == 3) {
        DiceBoard::SetGuideCells(302, 303);
        // The third lesson has two stages under the same deal count. Until the rotation is 1 the
        // hand points at the tray; when Step runs again after the turn, it shows the drag to cells
        // 302 and 303.
        if (DiceGenerator::Current().Rotation != 1) {
            // Point at the piece: a tap turns it.
            DiceGuideHints::ShowHand({home.x + 60, home.y + 40}, home, true);
            DiceGuideHints::ShowArrow(-1, -1);
            DiceGuideHints::ShowHint(2, hintArea_.get());
        } else {
            DiceGuideHints::ShowHand(home, Mid(DiceBoard::CellPoint(302), DiceBoard::CellPoint(303)), true);
            DiceGuideHints::ShowArrow(302, 303);
            DiceGuideHints::ShowHint(3, hintArea_.get());
        }
    } else {
        Page(view_.get(), "_Guide", 0);
        // Marked done before the save at the end of this branch; from here on Step returns at its
        // first test.
        DiceRunState::SetTutorialDone();
        DiceGuideHints::ShowArrow(-1, -1);
        DiceGuideHints::ShowHint(-1);
        DiceGuideHints::HideHand();
        DiceBoard::ClearGuide();
        Page(rotate_.get(), "_Guide", 0);
        // From now on the board is saved.
        DiceHistory::Save();
    }
}

// Each unlock tests its own preference, so it happens once, and a score that jumps past several
// limits opens them all in one call: going from 250 to 450 handles both 300 and 400.
void DiceGuideCtrl::CheckUnlocks() {
    const int s = DiceRunState::Score();
    if (s >= 300 && PlayerPrefsMgr::GetInt(kUnlock0, 0) == 0) {
        PlayerPrefsMgr::SetInt(kUnlock0, 1);
        Page(view_.get(), "_GuideEnd", 1);
    }
    if (s >= 400 && PlayerPrefsMgr::GetInt(kWenhao1, 0) == 0) {
        PlayerPrefsMgr::SetInt(kWenhao1, 1);
        if (wenhao1_) wenhao1_->SetVisible(false);
        if (boom_) boom_->SetVisible(true);
        // The meter is filled before Refresh, so the bar is redrawn full and the guide has a bomb
        // to offer at once.
        DiceRunState::MergedCount = DiceBombBar::kFull;
        DiceRunState::BombGuide = true;
        if (DiceBombBar* bar = window_.bomb()) bar->Refresh();
        // Rotation is blocked until OnBombClick turns it back on.
        if (rotate_) rotate_->SetTouchable(false);
        const Vector2 p = PointOf(boom_.get());
        DiceGuideHints::ShowHand({p.x + 100, p.y + 100}, p, true);
        Page(boom_.get(), "_Guide", 1);
    }
    if (s >= 1300 && PlayerPrefsMgr::GetInt(kWenhao2, 0) == 0) {
        PlayerPrefsMgr::SetInt(kWenhao2, 1);
        if (wenhao2_) wenhao2_->SetVisible(false);
        if (bin_) bin_->SetVisible(true);
        // This flag lets the drop target accept the bin during the guide and lets OnPlaced end the
        // guide.
        DiceRunState::BinGuide = true;
        DiceGuideHints::ShowHand(window_.tray().view().HomePoint(), PointOf(bin_.get()), true);
        DiceGuideHints::ShowHint(1002);
        Page(rotate_.get(), "_Guide", 1);
        Page(bin_.get(), "_Guide", 1);
    }
}

// Does nothing outside the bomb guide, so ordinary clicks on the meter pass through. During it,
// the hand gives way to the hint about dragging the bomb.
void DiceGuideCtrl::OnBombClick() {
    if (!DiceRunState::BombGuide) return;
    if (rotate_) rotate_->SetTouchable(true);
    Page(boom_.get(), "_Guide", 0);
    DiceGuideHints::HideHand();
    DiceGuideHints::ShowHint(1001);
    DiceRunState::BombGuide = false;
}

// Also reached through the hook in DiceGuideHints when a piece is placed on the board instead of
// in the bin.
void DiceGuideCtrl::EndBinGuide() {
    Page(rotate_.get(), "_Guide", 0);
    Page(bin_.get(), "_Guide", 0);
    DiceGuideHints::HideHand();
    DiceGuideHints::ShowHint(-1);
    DiceRunState::BinGuide = false;
}

}  // namespace game
