#pragma once
// One leaderboard as the rank manager holds it: three pages of the top scores, today, this week
// and of all time.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/MsgPhbCb.h"
#include "ranking/RankTypes.h"

namespace game {

struct RankPage {
    TimeSpan span = TimeSpan::Daily;
    std::optional<LeaderboardEntry> player;
    std::vector<LeaderboardEntry> entries;
    // Called again whenever the page gets new content.
    PhbFilter remembered;
    int counter = 0;  // how often the page was asked for
};

class Leaderboard {
  public:
    static constexpr int kPages = 3;

    explicit Leaderboard(std::string id);

    const std::string& Id() const { return id_; }
    // Through the game service (which drops it while signed out).
    void ReportScore(int64_t score);
    RankPage& Page(int index) { return pages_[static_cast<size_t>(index)]; }
    // New content for a page; its remembered callback sees it.
    void Fill(int index, const ScorePage& page);

  private:
    std::string id_;
    std::array<RankPage, kPages> pages_;
};

}  // namespace game
