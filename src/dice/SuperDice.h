#pragma once
// Marks a die on the board carries; saved with the die and reported with every removal.
namespace game {

enum class SUPER_DICE : int { NONE = 0, CHEST = 1, STAR = 2, LUCKY = 3, REVIVE = 4, DAILY = 5, MAX = 6 };

// Face codes beyond the six ordinary faces.
namespace DiceFace {
constexpr int kTop = 7;             // made by merging 6s; merging 7s removes them
constexpr int kBomb = 101;          // tool piece: clears the 3 x 3 square around it
constexpr int kRowRocket = 102;     // tool piece: clears its row
constexpr int kColumnRocket = 103;  // tool piece: clears its column
// Faces a saved record or a daily layout may put on the board.
constexpr bool IsBoardFace(int face) {
    return face >= 1 && face <= kTop;
}
}  // namespace DiceFace

// Board keys are X * 100 + Y with X (column) and Y (row) in 0..4.
namespace DiceCell {
constexpr int kSize = 5;
constexpr int kCount = 25;
constexpr bool IsCell(int key) {
    return key >= 0 && key / 100 < kSize && key % 100 < kSize;
}
constexpr int Key(int x, int y) {
    return x * 100 + y;
}
// 0..24 in key order (X outer, Y inner).
constexpr int Index(int key) {
    return (key / 100) * kSize + key % 100;
}
constexpr int KeyAt(int index) {
    return Key(index / kSize, index % kSize);
}
// The cell view "n<i>" of "_Desk".
constexpr int ViewIndex(int key) {
    return kSize * (key % 100) + key / 100;
}
}  // namespace DiceCell

}  // namespace game
