#pragma once
// What the game service answers with: score entries, pages of them, user profiles; and the
// identifiers of the two leaderboards and of the page kinds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Where a page of scores starts.
enum class StartKind { TopScores = 1, PlayerCentered = 2 };
// Which scores a page holds.
enum class TimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };

// The leaderboard of the dice mode's best score and of the hexagon mode's.
inline constexpr const char* kDiceLeaderboardId = "leaderboard_dice";
inline constexpr const char* kHexaLeaderboardId = "hexa_best_score";

struct LeaderboardEntry {
    int64_t value = 0;
    int64_t rank = 0;  // 1 is the best
    std::string userId;
    std::string userName;
    int64_t time = 0;  // local time of the report, seconds since 1970-01-01 local
};

struct ScorePage {
    std::string boardId;
    TimeSpan span = TimeSpan::AllTime;
    std::vector<LeaderboardEntry> entries;  // best first
    std::optional<LeaderboardEntry> player;
    std::string prevToken, nextToken;  // empty: no such page
};

struct UserProfile {
    std::string userId;
    std::string userName;
    std::string image;  // a picture of the player, by resource address; may be empty
};

using BoolCallback = std::function<void(bool)>;
using ScorePageCallback = std::function<void(const ScorePage&)>;
using ProfilesCallback = std::function<void(const std::vector<UserProfile>&)>;

}  // namespace game
