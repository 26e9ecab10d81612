/*
 * Drives the board after a move, as a chain of timed steps. ScheduleSearch starts Loop, which
 * finds one group, merges it through Collect and PlayEffect, and schedules itself again until no
 * group is left. OtCheck then decides whether play goes on; a full board leads through OnNoMove to
 * a continue offer or to GameOverWnd, which shows the result and starts a new run. PendingSteps
 * goes up when a search, merge or check step is scheduled and down when its timer fires.
 */
#include "dice/DiceMerge.h"

#include <algorithm>

#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "dice/DiceBlast.h"
#include "dice/DiceBoard.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceHistory.h"
#include "dice/DiceMergePreview.h"
#include "dice/DiceRunState.h"
#include "dice/DiceWindows.h"
#include "dice/UIDiceGrid.h"
#include "gui/Gui.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr float kSearchDelaySec = 0.1f;
constexpr float kStepDelaySec = 0.5f;
constexpr float kCheckDelaySec = 0.5f;
constexpr float kResultDelaySec = 2.0f;

// Neighbours in the fixed order (X, Y-1), (X, Y+1), (X-1, Y), (X+1, Y); -1 where off the board.
std::array<int, 4> Neighbours(int x, int y) {
    std::array<int, 4> out{-1, -1, -1, -1};
    if (y > 0) out[0] = DiceCell::Key(x, y - 1);
    if (y < DiceCell::kSize - 1) out[1] = DiceCell::Key(x, y + 1);
    if (x > 0) out[2] = DiceCell::Key(x - 1, y);
    if (x < DiceCell::kSize - 1) out[3] = DiceCell::Key(x + 1, y);
    return out;
}

// Counts direct neighbours only. Two of them plus the die itself make the three that a merge
// needs, and a connected group of three or more always contains such a die.
int SameUnmatched(const UIDiceGrid& d) {
    int n = 0;
    for (int k : Neighbours(d._X, d._Y)) {
        UIDiceGrid* o = k >= 0 ? DiceBoard::Get(k) : nullptr;
        if (o && o->_ID == d._ID && !o->_Match) ++n;
    }
    return n;
}

// Played once per merge sound by the chain length.
const char* MergeSound(int chain) {
    if (chain <= 1) return "骰子-骰子合成";
    if (chain == 2) return "骰子-连续2次合成";
    if (chain == 3) return "骰子-连续3次合成";
    return "骰子-≥ 4次合成";
}

}  // namespace

// Counts empty cells and greedily counts separate places for a pair. An empty cell with an empty
// neighbour claims itself and its neighbours on the board, and a later cell whose cross touches a
// claim is not counted. With only (2,2) and (2,3) empty, the first claims both, so PairSpots is 1;
// one lone empty cell gives 0.
void DiceMerge::Analyse() {
    std::array<bool, DiceCell::kCount> claimed{};
    EmptyCount = 0;
    PairSpots = 0;
    MaxFace = 1;
    for (int x = 0; x < DiceCell::kSize; ++x) {
        for (int y = 0; y < DiceCell::kSize; ++y) {
            const int k = DiceCell::Key(x, y);
            if (UIDiceGrid* d = DiceBoard::Get(k)) {
                // Tools have numbers above kTop and must not raise the highest face.
                if (d->_ID > MaxFace && d->_ID <= DiceFace::kTop) MaxFace = d->_ID;
                continue;
            }
            EmptyCount += 1;
            bool candidate = false;
            for (int n : Neighbours(x, y))
                if (n >= 0 && DiceBoard::IsEmpty(n)) candidate = true;
            if (!candidate) continue;
            // The five keys k, k-100, k+100, k-1, k+1; those off the board are never claimed.
            const int five[5] = {k, k - 100, k + 100, k - 1, k + 1};
            const bool valid[5] = {true, x > 0, x<4, y> 0, y < 4};
            bool free = true;
            for (int i = 0; i < 5; ++i)
                if (valid[i] && claimed[DiceCell::Index(five[i])]) free = false;
            if (!free) continue;
            for (int i = 0; i < 5; ++i)
                if (valid[i]) claimed[DiceCell::Index(five[i])] = true;
            PairSpots += 1;
        }
    }
}

void DiceMerge::ScheduleSearch() {
    ++PendingSteps;
    gui::Timers::inst().CallLater(kSearchDelaySec, [] {
        --PendingSteps;
        Loop(false);
    });
}

void DiceMerge::Loop(bool continueChain) {
    // The chain length picks the merge sound, so a search after a new move starts from zero while
    // a follow-up step keeps counting.
    if (!continueChain) Chain = 0;
    scratch_.clear();
    scratch_.reserve(25);
    DiceBoard::ForEach([](UIDiceGrid& d) { scratch_.push_back(&d); });
    // Lower faces first, board order among equals: an insertion sort, which (unlike std::stable_sort)
    // takes no buffer from the heap, over at most 25 dice.
    for (size_t i = 1; i < scratch_.size(); ++i) {
        UIDiceGrid* d = scratch_[i];
        size_t j = i;
        for (; j > 0 && scratch_[j - 1]->_ID > d->_ID; --j) scratch_[j] = scratch_[j - 1];
        scratch_[j] = d;
    }
    UIDiceGrid* seed = nullptr;
    for (UIDiceGrid* d : scratch_) {
        if (d->_ID > DiceFace::kTop) continue;  // tools never merge
        if (!d->_Match && SameUnmatched(*d) >= 2) {
            seed = d;
            break;
        }
    }
    if (!seed) {
        // The settled board is saved before the end-of-move check, which may clear it.
        DiceHistory::Save();
        ++PendingSteps;
        gui::Timers::inst().CallLater(kCheckDelaySec, [] {
            --PendingSteps;
            OtCheck();
        });
        return;
    }
    Chain += 1;
    Group.clear();
    Group.push_back(seed->_Key);
    // The seed must be marked and listed before Collect, which adds only unmarked neighbours and
    // would otherwise take the seed a second time.
    seed->_Match = true;
    Collect(*seed);
    PlayEffect();
    ++PendingSteps;
    gui::Timers::inst().CallLater(kStepDelaySec, [] {
        --PendingSteps;
        Loop(true);
    });
}

// Marks a die before visiting its neighbours, so the recursion ends after at most one call per
// cell.
void DiceMerge::Collect(UIDiceGrid& die) {
    for (int k : Neighbours(die._X, die._Y)) {
        UIDiceGrid* n = k >= 0 ? DiceBoard::Get(k) : nullptr;
        if (n && n->_ID == die._ID && !n->_Match) {
            n->_Match = true;
            Group.push_back(k);
            Collect(*n);
        }
    }
}

// Picks the die the group merges into, moves the others to it, then scores and upgrades. Group
// must already be filled by Loop.
void DiceMerge::PlayEffect() {
    Landing = nullptr;
    int best = 0;
    for (int key : Group) {
        UIDiceGrid* d = DiceBoard::Get(key);
        if (!d) continue;
        const int n = DiceMergePreview::CountFrom(key, d->_ID + 1);
        // Two connected dice of the next face, plus the landing die itself, make the three needed
        // for another merge. Three 2s beside two connected 3s therefore land where those 3s can
        // join in. On a tie the die found first stays.
        if (n > best && n >= 2) {
            Landing = d;
            best = n;
        }
    }
    // With no follow-up merge in reach, the group lands on the die dropped last. The first die is
    // taken whatever its time, so a group with dice on the board always gets a landing die.
    if (!Landing) {
        double t = 0;
        for (int key : Group) {
            UIDiceGrid* d = DiceBoard::Get(key);
            if (d && (d->_DropTime > t || !Landing)) {
                if (Landing && d->_DropTime <= t) continue;
                Landing = d;
                t = d->_DropTime;
            }
        }
    }
    if (!Landing) return;
    UIDiceGrid* landing = Landing;
    const int face = landing->_ID;
    const gui::Vec2 to = landing->view() ? landing->view()->xy() : DiceBoard::CellPos(landing->_Key);
    int i = 0;
    for (int key : Group) {
        if (key == landing->_Key) continue;
        UIDiceGrid* d = DiceBoard::Get(key);
        if (!d) continue;
        d->MergeInto(to);
        if (face <= 6) landing->Pulse(i * 0.2f);
        ++i;
    }
    const int size = static_cast<int>(Group.size());
    ++MergesTotal;
    // Uses the face before the upgrade: three dice of face 3 give 3 * 4 + 2 = 14 points.
    const int points = size * (1 << (face - 1)) + 2;
    DiceRunState::MergedCount += size;
    DiceRunState::AddScore(points);
    landing->Upgrade();
    if (face > 6) Landing = nullptr;
    MsgSender::PlayClipSound(MergeSound(Chain));
    // Each step of a chain is a new board: saved together with the score it earned.
    DiceHistory::Save();
}

void DiceMerge::OtCheck() {
    if (DiceRunState::Status == GAME_STATUS::DAILY) {
        bool dailyLeft = false;
        DiceBoard::ForEach([&](UIDiceGrid& d) { dailyLeft |= d._SUPER_TYPE == SUPER_DICE::DAILY; });
        if (!dailyLeft) {
            MsgSender::SendNil(MsgID::OpenDailyResultWnd);
            // Nothing else ends a daily board once its dice are gone: end the run here.
            DiceRunState::Status = GAME_STATUS::NONE;
            GameOverWnd();
            return;
        }
    }
    // A run that has already ended must not open the no-move notice.
    if (!DiceRunState::Playing) return;
    Analyse();
    // One empty cell is enough for play to go on.
    if (EmptyCount > 0) return;
    MsgSender::SendInt2Cb(MsgID::DiceOpenNullStep, 0, 0, [] { OnNoMove(); });
}

void DiceMerge::OnNoMove() {
    const int r = DiceRunState::FreeRevive();
    if (r <= 0) {
        GameOverWnd();
        return;
    }
    DiceGenerator::PairDelay = 2;
    MsgSender::SendInt2Cb(MsgID::DiceOpenContinue, r, 0, [] { GameOverWnd(); });
    // The revive is used up once the offer is sent, whatever the player answers; the offer itself
    // received the count before the reduction.
    PlayerPrefsMgr::SetInt(DiceRunState::kFreeRevive, r - 1);
}

void DiceMerge::GameOverWnd() {
    // Playing is cleared below, so a second call does not schedule another result window.
    if (!DiceRunState::Playing) return;
    DiceBlast::DeleteAll();
    DiceRunState::Playing = false;
    gui::Timers::inst().CallLater(kResultDelaySec, [] {
        MsgSender::SendInt2Cb(MsgID::DiceOpenResultWnd, 0, 0, [] {
            DiceWindows::ShowInterstitialThen([] {
                // The score stays readable while the result window is open, and is reset before
                // DiceRestart makes the screen redraw from it.
                ResetRun();
                MsgSender::SendNil(MsgID::DiceRestart);
            });
        });
    });
}

// Resets the counters and prefs of a run but does not call DeleteAll; GameOverWnd and
// ClearAndReset do that beforehand.
void DiceMerge::ResetRun() {
    DiceGenerator::Reset();
    DiceRunState::SetScore(0);
    PlayerPrefsMgr::SetInt(DiceRunState::kFreeRevive, DiceRunState::FreeRevivesPerRun);
    // A new run may show the new-best notice again.
    PlayerPrefsMgr::SetInt(DiceRunState::kHScore, 0);
    DiceRunState::MergedCount = 0;
    EmptyCount = 25;
    PairSpots = 0;
    MaxFace = 1;
}

void DiceMerge::ClearAndReset() {
    DiceBlast::DeleteAll();
    ResetRun();
}

}  // namespace game
