#pragma once
// The dealer: which piece comes next.
#include "dice/DiceInfo.h"

namespace game {

class DiceGenerator {
  public:
    // The current piece; deals one first when there is none.
    static DiceInfo& Current();
    static bool HasCurrent();
    static void Release();
    // A single tool piece: 101 for kind 1 (bomb), 102 for 2 (row rocket), 103 for 3 (column rocket).
    static void SetToolPiece(int kind);
    static void Reset();

    static inline int DealCount = 0;
    static inline int PairDelay = 1;

  private:
    static DiceInfo* Deal();
};

}  // namespace game
