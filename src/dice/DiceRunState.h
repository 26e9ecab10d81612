/*
 * Keeps a dice run's state in static members, so the tray, windows and board need no shared
 * object. Score, best and free revives are read from the saved preferences on each call, while the
 * flags and counters live in memory. AddScore goes through SetScore, which also raises the best
 * and announces the change.
 */
#pragma once
// Score, best, flags and counters of the current dice run.
#include <string>

#include "core/Vector2.h"

namespace game {

class UIDiceGrid;

enum class GAME_STATUS { NONE = 0, DAILY = 1 };

class DiceRunState {
  public:
    static constexpr const char* kCurScore = "_CurScore";
    static constexpr const char* kMaxScore = "_MaxScore";
    static constexpr const char* kHScore = "_HScore";
    static constexpr const char* kGames = "_Games";
    static constexpr const char* kFreeRevive = "_FreeRevive";
    static constexpr const char* kHistory = "_DICE_HISTORY";
    static constexpr const char* kGuide = "_IsGuideA";
    static constexpr int BinCost = 50;
    static constexpr int FreeRevivesPerRun = 3;
    static constexpr float PairScale = 0.75f;
    static constexpr int kNewBestNotice = 500;

    static int Score();
    static void AddScore(int n) { SetScore(Score() + n); }
    static void SetScore(int a);
    static int Best();
    static int FreeRevive();

    static void HoldOn(float seconds);
    // Whole uses the coins can pay for: 120 coins at 50 each give 2.
    static int BinUses();
    static void PayBin();
    static void VictoryFx();
    static void Flare(const UIDiceGrid& die);

    static bool TutorialPending();
    static void SetTutorialDone();
    static bool InputAllowed() { return Playing && !Busy; }
    static bool GuideActive() { return TutorialPending() || BombGuide || BinGuide; }

    // Process-lifetime state (not saved).
    static inline GAME_STATUS Status = GAME_STATUS::NONE;
    static inline int MergedCount = 0;
    static inline int RunsThisStart = 0;
    static inline bool Playing = false;
    static inline bool Busy = false;
    static inline bool BombGuide = false;
    static inline bool BinGuide = false;

    // Back to a fresh process (tests).
    static void ResetForTests();

  private:
    // Numbers the holds: a HoldOn timer clears Busy only if no later hold has started, so the
    // latest one decides when input returns, even if it ends sooner.
    static inline int holdSerial_ = 0;
};

}  // namespace game
