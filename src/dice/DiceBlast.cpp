/*
 * Removes dice from the board for the tools, for the end of a run and for a revive. The bomb and
 * the rockets look dice up by cell key, and the rockets clear their line only after a delay.
 * Clear-all empties the map at once and lets the detached dice fly off one after another, while
 * the revive clearing picks random cells and locks play for a moment.
 */
#include "dice/DiceBlast.h"

#include <vector>

#include "core/Core.h"
#include "dice/DiceBoard.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceHistory.h"
#include "dice/DiceRunState.h"
#include "dice/UIDiceGrid.h"
#include "effects/Effects.h"
#include "gui/Gui.h"
#include "platform/Platform.h"

namespace game {
namespace {

void VanishLine(bool row, int line) {
    for (int i = 0; i < DiceCell::kSize; ++i) {
        const int key = row ? DiceCell::Key(i, line) : DiceCell::Key(line, i);
        if (UIDiceGrid* d = DiceBoard::Get(key)) d->Vanish();
    }
}

void Rocket(int key, bool row) {
    if (UIDiceGrid* d = DiceBoard::Get(key)) {
        if (DiceBoard::HasViews()) RocketEffect::Spawn(d->GlobalPoint(), row);
        d->Vanish();
    }
    // A key is X * 100 + Y, so a row rocket at 203 keeps Y = 3 and sweeps 3, 103, 203, 303 and
    // 403; a column rocket keeps X = 2.
    const int line = row ? key % 100 : key / 100;
    // Only the line number is captured. The dice are looked up when the timer fires, so dice that
    // arrive during the delay are hit too and removed ones are never touched.
    gui::Timers::inst().CallLater(DiceBlast::kRocketDelaySec, [row, line] { VanishLine(row, line); });
}

}  // namespace

void DiceBlast::Blast3x3(int key) {
    const int x = key / 100, y = key % 100;
    // Centre, then the eight around it in a fixed order; keys off the board are skipped by their
    // coordinates, so key arithmetic never wraps into another row.
    const int dx[9] = {0, 0, 0, 1, -1, 1, 1, -1, -1};
    const int dy[9] = {0, -1, 1, 0, 0, -1, 1, -1, 1};
    for (int i = 0; i < 9; ++i) {
        const int nx = x + dx[i], ny = y + dy[i];
        if (nx < 0 || nx >= DiceCell::kSize || ny < 0 || ny >= DiceCell::kSize) continue;
        if (UIDiceGrid* d = DiceBoard::Get(DiceCell::Key(nx, ny))) d->Shatter();
    }
}

void DiceBlast::RowRocket(int key) {
    Rocket(key, true);
}

void DiceBlast::ColumnRocket(int key) {
    Rocket(key, false);
}

void DiceBlast::DeleteAll() {
    static std::vector<UIDiceGrid*> dice;  // kept: a run's end allocates nothing
    dice.clear();
    // The pointers are collected before ClearMap, which would otherwise leave no way to reach the
    // dice that still have to fly off.
    DiceBoard::ForEach([&](UIDiceGrid& d) { dice.push_back(&d); });
    MsgSender::PlayClipSound("骰子-结束骰子落下");
    DiceBoard::ClearMap();
    for (size_t i = 0; i < dice.size(); ++i) {
        UIDiceGrid* d = dice[i];
        // Without views all dice leave at once. With views the first goes now and the rest follow
        // 0.02 s apart, the 25th after 0.48 s.
        if (!DiceBoard::HasViews() || i == 0) {
            d->FlyOff();
            continue;
        }
        const int key = d->_Key;
        gui::Timers::inst().CallLater(static_cast<float>(i) * 0.02f, [d, key] {
            // The die may have been pooled, or taken again for another cell, before its timer
            // fires; then it must be left alone.
            if (!d->IsPooled() && d->_Key == key) d->FlyOff();
        });
    }
    DiceHistory::Clear();
    DiceGenerator::PairDelay = 1;
    MsgSender::SendNil(MsgID::DiceFreeShuffle);
}

void DiceBlast::DeleteGrid() {
    std::vector<int> keys;
    keys.reserve(DiceCell::kCount);
    for (int i = 0; i < DiceCell::kCount; ++i) keys.push_back(DiceCell::KeyAt(i));
    // Draws up to nine different cells, each erased once drawn so that it cannot repeat. An empty
    // cell uses up a draw, so nine dice leave only when all nine drawn cells are occupied.
    for (int n = 0; n < 9 && !keys.empty(); ++n) {
        const int at = platform::Random::Range(0, static_cast<int>(keys.size()));
        const int key = keys[at];
        keys.erase(keys.begin() + at);
        if (UIDiceGrid* d = DiceBoard::Get(key)) d->ShakeAndFlyOff();
    }
    MsgSender::SendInt2(MsgID::SetVibrator, 150, 170);
    DiceRunState::HoldOn(kReviveLockSec);
    // The cleared board is saved now: a kill during the lock must not find the full board.
    DiceHistory::Save();
    gui::Timers::inst().CallLater(kReviveLockSec, [] {
        MsgSender::PlayClipSound("骰子-结束骰子落下");
        DiceHistory::Save();
    });
}

}  // namespace game
