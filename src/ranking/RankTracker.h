#pragma once
// Follows the player's place among the scores around them during a run: which entry is the next
// to beat, and a tip (ShowScoreTip with the rank passed) at most every 20 s.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ranking/RankTypes.h"

namespace game {

class IRankTracker {
  public:
    virtual ~IRankTracker() = default;
    virtual void Begin(const std::string& leaderboardId) = 0;
    virtual void Compare(int64_t score) = 0;
    virtual int64_t Rank() const = 0;
    virtual int64_t MyRank() const = 0;
    virtual int64_t PreScore() const = 0;
    virtual void Refresh() = 0;
};

// Stands in until the first BeginRealTimePhb: answers 0, does nothing.
class NullRankTracker final : public IRankTracker {
  public:
    void Begin(const std::string&) override {}
    void Compare(int64_t) override {}
    int64_t Rank() const override { return 0; }
    int64_t MyRank() const override { return 0; }
    int64_t PreScore() const override { return 0; }
    void Refresh() override {}
};

class RankTracker final : public IRankTracker {
  public:
    static constexpr double kTipIntervalSec = 20.0;
    static constexpr int kMoreRows = 25;
    static inline int64_t ScoreToBeat = 0;

    RankTracker();
    ~RankTracker() override;

    void Begin(const std::string& leaderboardId) override;
    void Compare(int64_t score) override;
    int64_t Rank() const override;
    int64_t MyRank() const override;
    int64_t PreScore() const override;
    void Refresh() override;

    // The answer of LoadScores or LoadMoreScores.
    void OnScoresLoaded(const ScorePage& page);

    int Next() const { return next_; }
    const std::vector<LeaderboardEntry>& Entries() const { return entries_; }
    const std::string& UserName() const { return userName_; }

  private:
    ScorePageCallback Loaded();

    std::string boardId_;
    std::optional<ScorePage> page_;
    std::vector<LeaderboardEntry> entries_;
    std::optional<LeaderboardEntry> player_;
    int next_ = -1;
    int64_t current_ = 0;
    std::string profileImage_, userName_;
    std::optional<double> lastTip_;
    // Answers that arrive after the tracker is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
