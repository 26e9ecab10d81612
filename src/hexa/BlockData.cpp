/*
 * Turns a piece, rolls its special kind against the current board and resets it for the pool.
 */
#include "hexa/BlockData.h"

#include "core/ObjectPool.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaRunState.h"
#include "platform/Random.h"

namespace game {

BlockData* BlockData::Take() {
    return ObjectPool::Take<BlockData>();
}

void BlockData::Rotate() {
    Rotation = static_cast<BlockRotation>((static_cast<int>(Rotation) + 1) % 6);
}

void BlockData::RollKind() {
    const int d = platform::Random::Range(0, 100);
    Kind = BlockKind::NONE;
    // 0 to 10 can give a star, 11 and 12 a lucky block. A star that is refused does not fall
    // through to lucky; the piece stays plain.
    if (d <= 10) {
        if (HexaRunState::Stars() == 0 && NoBlockOfKind(BlockKind::STAR)) Kind = BlockKind::STAR;
    } else if (d <= 12) {
        if (NoBlockOfKind(BlockKind::LUCKY)) Kind = BlockKind::LUCKY;
    }
}

bool BlockData::NoBlockOfKind(BlockKind kind) {
    // Empty cells yield null and are skipped.
    for (int key = 1; key <= HexaBoard::kCells; ++key)
        if (UIGrid* g = HexaBoard::TryGetBlock(key); g && g->_BLOCK_MODE == kind) return false;
    return true;
}

void BlockData::ResetForPool() {
    IsSingle = false;
    NumA = 0;
    NumB = 0;
    Rotation = BlockRotation::NONE;
}

}  // namespace game
