#pragma once
// Tools and board-wide removals: the bomb's 3 x 3 blast, the rockets, clear-all and the revive clearing.
namespace game {

class DiceBlast {
  public:
    static void Blast3x3(int key);
    static void RowRocket(int key);
    static void ColumnRocket(int key);
    // Every die flies off; the record is cleared; the tray gets a fresh piece.
    static void DeleteAll();
    // Nine random dice shake and fly off (continue after a full board).
    static void DeleteGrid();

    static constexpr float kRocketDelaySec = 1.0f;
    static constexpr float kReviveLockSec = 2.0f;
};

}  // namespace game
