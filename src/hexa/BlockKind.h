#pragma once
// What a block carries besides its number, and how a pair piece is turned.

namespace game {

enum class BlockKind { NONE = 0, STAR = 1, LUCKY = 2, BOOM = 3 };

enum class BlockRotation { NONE = 0, R60 = 1, R120 = 2, R180 = 3, R240 = 4, R300 = 5 };

// The bomb piece's number.
constexpr int kBombNum = 99999;
// A merge that reaches this number clears the block.
constexpr int kTopNum = 119;

}  // namespace game
