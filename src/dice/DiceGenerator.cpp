/*
 * Owns the one current piece and decides what the next one is. Current deals lazily into a single
 * slot, Release empties it, and SetToolPiece replaces its content with a tool. Deal uses the board
 * analysis to choose between a single and a pair.
 */
#include "dice/DiceGenerator.h"

#include <algorithm>

#include "dice/DiceMerge.h"
#include "dice/DiceRunState.h"
#include "platform/Platform.h"

namespace game {
namespace {

DiceInfo*& Slot() {
    static DiceInfo* current = nullptr;
    return current;
}

}  // namespace

bool DiceGenerator::HasCurrent() {
    return Slot() != nullptr;
}

DiceInfo& DiceGenerator::Current() {
    if (!Slot()) Slot() = Deal();
    return *Slot();
}

void DiceGenerator::Release() {
    if (DiceInfo* piece = Slot()) {
        // Emptied before recycling, so the slot does not point at a returned piece. References
        // obtained from Current() end here too.
        Slot() = nullptr;
        piece->Recycle();
    }
}

void DiceGenerator::SetToolPiece(int kind) {
    Release();
    DiceInfo* piece = DiceInfo::Take();
    const int face = kind == 2 ? DiceFace::kRowRocket : kind == 3 ? DiceFace::kColumnRocket : DiceFace::kBomb;
    piece->Set(true, face, 0);
    piece->_IsSuper = true;
    Slot() = piece;
}

void DiceGenerator::Reset() {
    DealCount = 0;
    PairDelay = 1;
}

DiceInfo* DiceGenerator::Deal() {
    DiceMerge::Analyse();
    DiceMerge::PairSpots -= 1;
    DealCount += 1;
    DiceInfo* piece = DiceInfo::Take();
    if (DiceRunState::TutorialPending() && DealCount <= 3) {
        if (DealCount == 1)
            piece->Set(true, 1, 0);
        else if (DealCount == 2)
            piece->Set(false, 2, 1);
        else
            piece->Set(false, 1, 2);
        return piece;
    }
    // At least two faces are needed, or the redraw loop for pairs could not end. A MaxFace of 1
    // gives 2, and 9 gives 6.
    const int top = std::clamp(DiceMerge::MaxFace, 2, 6);
    auto draw = [top] { return platform::Random::Range(1, top + 1); };
    const bool forceSingle = DiceRunState::RunsThisStart > 4 && platform::Random::Range(0, 100) % 5 == 0;
    if (!forceSingle && DiceMerge::PairSpots > 0) {
        const int r = platform::Random::Range(0, 100);
        if (r % 2 == 1 && PairDelay <= 0) {
            const int a = draw();
            int b = draw();
            while (b == a) b = draw();
            piece->Set(false, a, b);
            return piece;
        }
        // Counts deals that had room for a pair but gave a single. From the starting value 1, the
        // first such deal is therefore always single, and later ones give a pair when r is odd.
        PairDelay -= 1;
    }
    piece->Set(true, draw(), 0);
    return piece;
}

}  // namespace game
