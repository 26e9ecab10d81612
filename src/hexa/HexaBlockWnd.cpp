/*
 * Builds the play screen from its view and runs the life of a game on it. OnOpen creates the parts
 * and calls RunStart, which restores the saved board or begins an empty one; Restart replaces the
 * board while the window stays open. Both end in CommonStart, which brings the meter, panel,
 * tutorial and tray in line with the new state. The parts exist only from OnOpen to TearDown, so
 * they are tested for null before use. Delayed steps hold a reference to the view and do nothing
 * once it is gone.
 */
#include "hexa/HexaBlockWnd.h"

#include "core/MsgSender.h"
#include "hexa/BlockGenerator.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaRunState.h"
#include "hexa/HexaSchedule.h"
#include "hexa/UIGrid.h"
#include "ui/widgets/TextUtil.h"

namespace game {

HexaBlockWnd::~HexaBlockWnd() {
    TearDown();
}

// Parts go in reverse order of their dependencies: the panel and the tutorial were given the tray
// inside touch_, and touch_ was given targets_, so each is freed before what it refers to. A
// second call, from the destructor after OnClose, finds the pointers already empty.
void HexaBlockWnd::TearDown() {
    HexaBoard::ClearAll();
    HexaTutorial::ClearGuides();
    combo_.reset();
    boom_.reset();
    orbs_.reset();
    hud_.reset();
    tutorial_.reset();
    touch_.reset();
    targets_.reset();
    DropTargets::BuildSlots(nullptr);
    UIGrid::_Root.Reset();
}

void HexaBlockWnd::LoadEffects() {
    // Every effect the screen may play is read once here, so the first merge of a colour, the first
    // star or the first celebration does not parse a file in the middle of play.
    // An emitter made and released at once also waits in the pool for the first use.
    auto& particles = gui::ParticleSystem::Instance();
    // An effect that cannot be created is skipped.
    auto load = [&particles](const std::string& path) {
        if (gui::ParticleEmitter* e = particles.Create(path)) particles.Release(e);
    };
    for (int c = 1; c <= 20; ++c) load("Effect/HexaBlock/HexaBlock" + std::to_string(c));
    for (const char* path : {"Effect/StartPointStarParticle", "Effect/Victory_Left", "Effect/Victory_Right",
                             "Effect/Block", "Box/star_tx"})
        load(path);
}

bool HexaBlockWnd::OnOpen() {
    gui::GComponent* view = GetView();
    // Both flags are cleared because a timer that found its view gone returns without resetting
    // them, and a flag left set would block restarts or rewards in the next session.
    restarting_ = false;
    rewardPending_ = false;
    if (view) {
        auto* background = dynamic_cast<gui::GComponent*>(view->FindChild("_Background"));
        // The slots and the block root must be in place before RunStart puts blocks on the board.
        DropTargets::BuildSlots(background);
        UIGrid::_Root = background ? dynamic_cast<gui::GComponent*>(background->FindChild("_Root")) : nullptr;
        auto* touch = dynamic_cast<gui::GComponent*>(view->FindChild("_Touch"));
        targets_ = std::make_unique<DropTargets>();
        touch_ = std::make_unique<TouchInput>(touch, *targets_);
        // R or a right click turns the pair as a tap on the tray does; Space or P pauses.
        playKeys_ = PlayKeys::Bind(*this, [this] {
            // Turning is refused during a drag.
            if (touch_ && !TouchInput::dragging) touch_->tray().Rotate();
        });
        tutorial_ = std::make_unique<HexaTutorial>(view, touch_->tray(), [this] { Restart(); });
        hud_ = std::make_unique<HudPanel>(view, *this, touch_->tray(), [this] { Restart(); });
        orbs_ = std::make_unique<ExpOrbs>(dynamic_cast<gui::GComponent*>(view->FindChild("_LvBtn")), [this] {
            if (hud_) hud_->RefreshLevel();
        });
        boom_ = std::make_unique<BoomBar>(dynamic_cast<gui::GProgressBar*>(view->FindChild("_Boom")),
                                          view->FindChild("_Wenhao"), [this](std::function<void()> armed) {
                                              if (touch_) touch_->tray().FlyOut(std::move(armed));
                                          });
        combo_ = std::make_unique<ComboLabel>(dynamic_cast<gui::GComponent*>(view->FindChild("_UICombo")));
        LoadEffects();
        RunStart();
    }
    return WindowBase::OnOpen();
}

void HexaBlockWnd::RunStart() {
    // A restored board is scanned to bring the generator in line with it, and the numbers already
    // rewarded are loaded with it. A new run clears both, so every number can be rewarded again.
    if (HexaRunState::Restore()) {
        BlockGenerator::ScanBoard(true);
        HexaRunState::LoadMergeNums();
    } else {
        HexaBoard::ClearAll();
        BlockGenerator::ResetForRun();
        HexaRunState::ClearMergeNums();
    }
    CommonStart();
}

void HexaBlockWnd::CommonStart() {
    // A board that was full when restored is already at its game-over notice.
    if (BlockGenerator::EmptyCells != 0) BlockGenerator::InputLocked = false;
    rewardPending_ = false;
    if (boom_) boom_->Reset();
    if (hud_) hud_->RefreshAll();
    if (tutorial_) tutorial_->RunStart();
    if (touch_) touch_->tray().ShowPiece();
}

// Restarts in two steps: the old blocks are deleted and the tray piece flies out, then a second
// later the state is reset and the new run begins. Window input is blocked in between, and
// restarting_ turns away further requests until the end.
void HexaBlockWnd::Restart() {
    if (restarting_ || !IsAlive()) return;
    restarting_ = true;
    BlockInput();
    if (touch_) touch_->CancelDrag();
    UiRef<gui::GComponent> view = GetView();
    HexaBoard::DeleteAll([this, view] {
        if (!view) return;
        if (touch_) touch_->tray().FlyOut({});
        gui::Timers::inst().CallLater(
            1.0f,
            [this, view] {
                if (!view) return;
                UnblockInput();
                restarting_ = false;
                // The generator is reset only after the board is empty, and CommonStart comes last
                // because it draws from the reset state.
                HexaBoard::ClearAll();
                BlockGenerator::ResetForRun();
                HexaRunState::ClearMergeNums();
                CommonStart();
            },
            view.get());
    });
}

// Reacts to a merged number according to how many runs there have been. The first run does
// nothing, runs 2 and 3 announce only the numbers 5 and 8, and from run 4 on a number not yet
// rewarded gets a celebration after 1 s and its reward window after 2 s.
void HexaBlockWnd::MaxNum(int key, int num) {
    const int runs = HexaRunState::RunCount;
    if (runs <= 1) return;
    if (runs <= 3) {
        if (num != 5 && num != 8) return;
        // Input stays locked when this returns.
        BlockGenerator::InputLocked = true;
        if (touch_) touch_->CancelDrag();
        MsgSender::SendInt(MsgID::OpenHexaTargetComplete, key);
        return;
    }
    // The pending flag is tested first, so a number reached while a reward is waiting is not even
    // passed to NewRewardedNumber.
    if (rewardPending_ || !HexaRunState::NewRewardedNumber(num)) return;
    rewardPending_ = true;
    UiRef<gui::GComponent> view = GetView();
    gui::Timers::inst().CallLater(
        1.0f, [] { TextUtil::PlayLevelUpCelebration(); }, view.get());
    gui::Timers::inst().CallLater(
        2.0f,
        [this, view, key, num] {
            if (!view) return;
            rewardPending_ = false;
            // Play goes on during the 2 s wait, so a drag may be under way when the window is due.
            if (touch_) touch_->CancelDrag();
            // The reward clears the small numbers once its window is done.
            MsgSender::SendInt2Cb(MsgID::OpenMergeNumReached, num, key, [num] { HexaBoard::DeleteMin(num); });
        },
        view.get());
}

void HexaBlockWnd::OnThemeChanged() {
    for (int key = 1; key <= HexaBoard::kCells; ++key)
        if (UIGrid* g = HexaBoard::TryGetBlock(key)) g->Redraw();
    // The tray piece is not on the board, so the loop above does not reach it.
    if (touch_) touch_->tray().Draw();
}

void HexaBlockWnd::OnUpdate(int elapsedMs) {
    if (hud_) hud_->OnUpdate(elapsedMs);
    if (tutorial_) tutorial_->OnUpdate(elapsedMs);
    if (orbs_) orbs_->OnUpdate(elapsedMs);
    if (combo_) combo_->OnUpdate(elapsedMs);
}

void HexaBlockWnd::RefreshTexts() {
    if (hud_) hud_->RefreshTexts();
}

void HexaBlockWnd::Close() {
    HexaBoard::ClearAll();
    WindowBase::Close();
}

bool HexaBlockWnd::OnClose() {
    // The keys go first because their handler uses touch_, which TearDown frees.
    playKeys_.Remove();
    TearDown();
    return WindowBase::OnClose();
}

}  // namespace game
