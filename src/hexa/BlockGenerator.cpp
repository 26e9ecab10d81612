/*
 * Deals pieces and holds the one in play in CurrentPiece. GetCurrent creates a piece when there is
 * none and returns the same one until Discard gives it back to the pool. Generate rescans the
 * board first, because the number range follows TopNum and the choice between single and pair
 * depends on PairRoom. PiecesMade doubles as the tutorial step and as the threshold for special
 * kinds.
 */
#include "hexa/BlockGenerator.h"

#include "core/ObjectPool.h"
#include "data/BoxNumTable.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaRunState.h"
#include "platform/Random.h"

namespace game {

void BlockGenerator::ScanBoard(bool checkFull) {
    PairRoom = 0;
    EmptyCells = 0;
    TopNum = 0;
    for (int key = 1; key <= HexaBoard::kCells; ++key) {
        if (UIGrid* g = HexaBoard::TryGetBlock(key)) {
            if (g->Num > TopNum) TopNum = g->Num;
            continue;
        }
        ++EmptyCells;
        int open = 0;
        for (int dir = 1; dir <= 6; ++dir)
            if (HexaBoard::Neighbour(dir, key) == HexaBoard::Side::Empty) ++open;
        // Two adjacent empty cells with no other empty neighbour count as no room; a straight row
        // of three counts once, for its middle.
        if (open >= 2) ++PairRoom;
    }
    if (checkFull && EmptyCells == 0) HexaRunState::GameOver();
}

BlockData* BlockGenerator::GetCurrent() {
    if (!CurrentPiece) CurrentPiece = TutorialActive ? TutorialPiece() : Generate();
    return CurrentPiece;
}

void BlockGenerator::Discard() {
    if (CurrentPiece) ObjectPool::Recycle(CurrentPiece);
    // The pool may hand the piece out again, so the pointer must not survive.
    CurrentPiece = nullptr;
}

void BlockGenerator::ArmBomb() {
    // Returns the piece in hand first, or it would be lost to the pool when CurrentPiece is
    // overwritten.
    Discard();
    BlockData* p = BlockData::Take();
    p->IsSingle = true;
    p->NumA = kBombNum;
    p->NumB = 0;
    p->Rotation = BlockRotation::NONE;
    p->Kind = BlockKind::BOOM;
    CurrentPiece = p;
}

void BlockGenerator::ResetForRun() {
    Discard();
    PiecesMade = 0;
    ForcedSingles = 1;
    PairRoom = 999;
    EmptyCells = 999;
    TutorialActive = false;
    InputLocked = false;
    HexaRunState::ResetRun();
}

void BlockGenerator::ResetForTests() {
    Discard();
    PiecesMade = 0;
    EmptyCells = 999;
    PairRoom = 999;
    TopNum = 0;
    ForcedSingles = 1;
    TutorialActive = false;
    InputLocked = false;
}

BlockData* BlockGenerator::TutorialPiece() {
    ++PiecesMade;
    BlockData* p = BlockData::Take();
    p->Rotation = BlockRotation::NONE;
    p->Kind = BlockKind::NONE;
    p->NumB = 0;
    switch (PiecesMade) {
        case 1:
            p->IsSingle = true, p->NumA = 1;
            break;
        case 2:
            p->IsSingle = false, p->NumA = 2, p->NumB = 3;
            break;
        case 3:
            p->IsSingle = false, p->NumA = 5, p->NumB = 4;
            break;
        case 4:
            p->IsSingle = true, p->NumA = 3;
            break;
        default:
            // Past the fourth step the unused piece goes back and the count is undone, since
            // Generate counts its own.
            ObjectPool::Recycle(p);
            --PiecesMade;
            return Generate();
    }
    return p;
}

void BlockGenerator::Bounds(int& lo, int& hi) {
    hi = TopNum >= 6 ? TopNum : 5;
    const BoxNum* row = BoxNumTable::Get(hi);
    // With TopNum 9 and 2 lost numbers the range is 3 to 9; without a row it starts at 1.
    lo = (row ? row->Lost_numbers : 0) + 1;
    // A table row that leaves no range would make the draw meaningless; deal from the top instead.
    if (lo > hi) lo = hi;
    if (lo < 1) lo = 1;
}

BlockData* BlockGenerator::Generate() {
    ++PiecesMade;
    BlockData* p = BlockData::Take();
    ScanBoard(false);
    int lo = 1, hi = 5;
    Bounds(lo, hi);
    p->NumB = 0;
    const bool luckDip = HexaRunState::GamesOver > 5 && platform::Random::Range(0, 99) <= 9;
    if (PairRoom == 0 || luckDip || ForcedSingles >= 1) {
        --ForcedSingles;
        p->IsSingle = true;
        p->NumA = PickNum(lo, hi);
    } else if (platform::Random::Range(0, 100) < 50) {
        p->IsSingle = true;
        p->NumA = PickNum(lo, hi);
    } else {
        p->IsSingle = false;
        p->NumA = PickNum(lo, hi);
        if (lo == hi) {
            // Only one number can be dealt: a pair of two different numbers is impossible.
            p->IsSingle = true;
        } else {
            do p->NumB = PickNum(lo, hi);
            while (p->NumB == p->NumA);
        }
    }
    p->Rotation = BlockRotation::NONE;
    p->Kind = BlockKind::NONE;
    if (PiecesMade > 50) p->RollKind();
    return p;
}

int BlockGenerator::PickNum(int lo, int hi) {
    const int u = platform::Random::Range(lo, hi + 1);
    if (hi <= SkewFloor) return u;
    const int d = platform::Random::Range(0, 100);
    // With lo 2 and hi 10, a draw of 0 or 1 gives 10, 2 to 4 give 9, 5 to 8 give 8, and the rest
    // draw again from 2 to 7.
    if (d <= 1) return hi;
    if (d <= 4) return hi - 1;
    if (d <= 8) return hi - 2;
    // Below hi - 2 nothing is left to draw from, so the plain draw is used.
    if (lo > hi - 3) return u;
    return platform::Random::Range(lo, hi - 3 + 1);
}

}  // namespace game
