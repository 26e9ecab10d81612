#pragma once
// Deals the pieces: the tutorial's fixed sequence, then random singles and pairs whose numbers
// follow the top of the board. Also holds the board statistics and the input lock of the mode.
#include "hexa/BlockData.h"

namespace game {

class BlockGenerator {
  public:
    static constexpr int SkewFloor = 6;

    static inline BlockData* CurrentPiece = nullptr;
    static inline int PiecesMade = 0;
    static inline int EmptyCells = 999;
    static inline int PairRoom = 999;
    static inline int TopNum = 0;
    static inline int ForcedSingles = 1;
    static inline bool TutorialActive = false;
    static inline bool InputLocked = false;

    static void ScanBoard(bool checkFull);
    static BlockData* GetCurrent();
    static void Discard();
    static void ArmBomb();
    static void ResetForRun();
    static BlockData* Generate();
    static int PickNum(int lo, int hi);
    // lo and hi of the numbers dealt for the board's current top number.
    static void Bounds(int& lo, int& hi);
    // Back to the values of a fresh start (tests and benchmarks).
    static void ResetForTests();

  private:
    static BlockData* TutorialPiece();
};

}  // namespace game
