#pragma once
// What makes a hexa game a run: the score with the best and the day's best and their notices, the
// end of a run with up to three continues, the saved board record and its restore, the numbers
// rewarded in the run, the delete tool's uses.
#include <set>
#include <string>

#include "core/Vector2.h"
#include "ranking/RankTypes.h"

namespace gui {
class GComponent;
class GLoader;
}  // namespace gui

namespace game {

class HexaRunState {
  public:
    static constexpr const char* kLeaderboardId = kHexaLeaderboardId;
    static constexpr int kMaxContinues = 3;

    // HEXA_GUIDE after the run start's increment; 0 until the play screen started a run.
    static inline int RunCount = 0;
    // Runs ended since the last new-best notice.
    static inline int GamesOver = 0;
    static inline Vector2 SmallScale{0.8f, 0.8f};
    static inline Vector2 FullScale{1, 1};

    static int AddScore(int num);
    static void GameOver();
    static void Over();
    static void ResetRun();

    static int Score();
    static int Best();
    static int TodayBest();
    // "HEXA_TODY_BEST_SCORE_<year>_<day of year>" of the local clock, read now.
    static const std::string& TodayKey();
    static int Lives();
    static int Stars();
    static void AddStar();
    static int DeleteCount();
    static void AddNum(int n);

    // The board of the moment into HEXA_BLOCK_RECORD (bombs are never written).
    static void WriteBoardRecord();
    // Puts the saved board back. False (and the board cleared) when there is nothing to restore or
    // the record is bad, so a new run starts.
    static bool Restore();

    static void LoadMergeNums();
    static void ClearMergeNums();
    // True once per run for each number >= 8 (adds it to the record); false while the reward
    // window is alive.
    static bool NewRewardedNumber(int num);

    static void DrawBlock(int num, gui::GComponent* button, gui::GLoader* image, bool showLabel, int skin);

  private:
    static std::set<int>& MergeNums();
};

}  // namespace game
