#pragma once
// The merge engine (search, one merge, chains), the board analysis the dealer relies on, and the
// end-of-move and end-of-run steps.
#include <cstdint>
#include <vector>

namespace game {

class UIDiceGrid;

class DiceMerge {
  public:
    // Board analysis: EmptyCount, PairSpots, MaxFace.
    static void Analyse();
    static void Loop(bool continueChain);
    static void Collect(UIDiceGrid& die);
    static void PlayEffect();

    // End-of-move check, 0.5 s after a chain ended.
    static void OtCheck();
    static void OnNoMove();
    static void GameOverWnd();
    static void ResetRun();
    static void ClearAndReset();

    // Schedules Loop(false) 0.1 s from now.
    static void ScheduleSearch();

    static inline int EmptyCount = 25;
    static inline int PairSpots = 0;
    static inline int MaxFace = 1;
    static inline int Chain = 0;
    static inline std::vector<int> Group;
    static inline UIDiceGrid* Landing = nullptr;
    // Searches scheduled and not yet run, and chains still going (0 = the board is at rest).
    static inline int PendingSteps = 0;
    // Merges made since the process started (benchmarks and balance figures).
    static inline int64_t MergesTotal = 0;

  private:
    static inline std::vector<UIDiceGrid*> scratch_;
};

}  // namespace game
