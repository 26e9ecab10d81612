/*
 * Runs the dice play screen by creating its parts when the window opens, passing window events and
 * mode messages on to them, and dropping them when it closes. Showing the window restores the
 * saved board or a fresh run, and both end in StartRun. The parts are null before BuildParts and
 * after DropParts, which is why calls to them are guarded.
 */
#include "dice/DiceMainWindow.h"

#include "core/Core.h"
#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "data/ThemeData.h"
#include "dice/DiceBoard.h"
#include "dice/DiceBombBar.h"
#include "dice/DiceDaily.h"
#include "dice/DiceDragMgr.h"
#include "dice/DiceDropTarget.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceGuideCtrl.h"
#include "dice/DiceGuideHints.h"
#include "dice/DiceHistory.h"
#include "dice/DiceMerge.h"
#include "dice/DiceRunState.h"
#include "dice/DiceTopBar.h"
#include "dice/DiceTray.h"
#include "dice/DiceWasteBin.h"
#include "ui/WindowManager.h"

namespace game {

DiceMainWindow::DiceMainWindow() = default;

DiceMainWindow::~DiceMainWindow() {
    // Dropping the parts here gives the same order as OnClose, rather than the reverse order of
    // the member declarations.
    DropParts();
}

// The guide goes first and the tray last. Resetting the pointers also turns the view's click and
// drop handlers into no-ops, since they test the part before using it.
void DiceMainWindow::DropParts() {
    guide_.reset();
    bin_.reset();
    bomb_.reset();
    topBar_.reset();
    drop_.reset();
    tray_.reset();
}

void DiceMainWindow::BuildParts() {
    gui::GComponent* view = GetView();
    // Without a view no part is created, and the guarded calls elsewhere then do nothing.
    if (!view) return;
    // The desk's cells are bound to the board here and released by UnbindCells in OnClose, so the
    // two calls must stay paired.
    DiceBoard::BindCells(view->GetChildAs<gui::GComponent>("_Desk"));
    tray_ = std::make_unique<DiceTray>(*this, view->GetChildAs<gui::GComponent>("_Rotate"));
    drop_ = std::make_unique<DiceDropTarget>(*this);
    topBar_ = std::make_unique<DiceTopBar>(*view);
    guide_ = std::make_unique<DiceGuideCtrl>(*this, *view);
    bomb_ = std::make_unique<DiceBombBar>(*this, view->GetChildAs<gui::GProgressBar>("_Boom"));
    bin_ = std::make_unique<DiceWasteBin>(*this, view->GetChildAs<gui::GButton>("_GarbageCan"));
    if (gui::GProgressBar* boom = bomb_->bar()) {
        // The guide hears of the click before the bomb bar acts on it.
        boom->onClick().Add([this] {
            if (guide_) guide_->OnBombClick();
            if (bomb_) bomb_->OnClick();
        });
    }
    view->onDrop().Add([this] {
        if (drop_) drop_->OnDrop();
    });
    (void)DiceDragMgr::_Inst();
}

bool DiceMainWindow::OnOpen() {
    BuildParts();
    // R or a right click turns the pair as a tap on the tray does; Space or P pauses.
    playKeys_ = PlayKeys::Bind(*this, [this] {
        if (tray_) tray_->OnClick();
    });
    return WindowBase::OnOpen();
}

bool DiceMainWindow::OnShown() {
    // Restore answers before it returns, so the run has started by the time the base class handles
    // the showing. Its tutorial path skips ResetRun, so clearing kHScore here covers that case as
    // well.
    DiceHistory::Restore([this](bool restored) {
        StartRun();
        if (!restored) PlayerPrefsMgr::SetInt(DiceRunState::kHScore, 0);
    });
    return WindowBase::OnShown();
}

bool DiceMainWindow::OnClose() {
    // The key binding goes before the parts do, so no key press is routed to a screen being taken
    // down.
    playKeys_.Remove();
    DiceGuideHints::DisposeAll();
    DiceGuideHints::SetCovered(false);
    DropParts();
    DiceBoard::UnbindCells();
    return WindowBase::OnClose();
}

void DiceMainWindow::OnUpdate(int elapsedMs) {
    // Hints are not children of this window, so whether another window covers it is passed on at
    // each update.
    DiceGuideHints::SetCovered(WindowManager::Instance && WindowManager::Instance->IsCovered(*this));
    if (drop_) drop_->OnUpdate();
    if (topBar_) topBar_->OnUpdate();
    (void)elapsedMs;
}

void DiceMainWindow::OnCoinsChanged(int total) {
    WindowBase::OnCoinsChanged(total);
    if (bin_) bin_->RefreshLabel();
}

void DiceMainWindow::RefreshTexts() {
    gui::GComponent* view = GetView();
    if (!view) return;
    if (auto* best = view->GetChildAs<gui::GComponent>("_Best"))
        if (auto* lab = best->GetChild("_ScoreLab")) MText(*lab, "最高分");
    if (auto* score = view->GetChildAs<gui::GComponent>("_Score"))
        if (auto* lab = score->GetChild("_ScoreLab")) MText(*lab, "得分[大]");
}

void DiceMainWindow::ChangeTheme(bool instant) {
    WindowBase::ChangeTheme(instant);
    gui::GComponent* view = GetView();
    if (!view) return;
    if (auto* theme = view->GetChild("_Theme")) {
        // The background's package is added before the icon is set, because the icon URL refers to
        // an image inside it.
        gui::UIPackage::AddPackage("UI/" + ThemeData::GetBackgroundPackage());
        theme->SetIcon(
            ThemeData::IconUrl(ThemeData::GetBackgroundPackage(), ThemeData::GetBackgroundImage()));
    }
}

// Also runs on DiceRestart. It sets the status and redraws the parts but resets no score, so a
// caller wanting a new run must call DiceMerge::ResetRun first.
void DiceMainWindow::StartRun() {
    DiceRunState::Playing = true;
    DiceRunState::Status = GAME_STATUS::NONE;
    MsgSender::SendNil(MsgID::Play);
    if (!DiceRunState::TutorialPending()) MsgSender::SendNil(MsgID::DiceGameStartWnd);
    if (tray_) tray_->view().Refresh(false);
    GuideStep();
    if (bin_) bin_->RefreshLabel();
    if (topBar_) topBar_->Refresh();
    if (bomb_) bomb_->ResetDisplay();
}

void DiceMainWindow::DailyStart() {
    // When the daily board can't start, the current run and its display stay untouched.
    if (!DiceDaily::Start()) return;
    DiceRunState::Playing = true;
    if (tray_) tray_->view().Refresh(false);
    if (topBar_) topBar_->Refresh();
    if (bin_) bin_->RefreshLabel();
}

void DiceMainWindow::ShowNext() {
    if (tray_) tray_->view().ShowNext();
    GuideStep();
}

void DiceMainWindow::FreeShuffle() {
    if (tray_) tray_->FreeShuffle();
}

void DiceMainWindow::DropError() {
    if (drop_) drop_->FlyBack(1, false);
}

void DiceMainWindow::SetTool(int kind) {
    if (tray_) tray_->SetTool(kind);
}

void DiceMainWindow::RefreshScore() {
    if (topBar_) topBar_->TweenScore();
    if (bomb_) bomb_->Refresh();
    if (guide_) guide_->CheckUnlocks();
}

void DiceMainWindow::GuideStep() {
    if (guide_) guide_->Step();
}

}  // namespace game
