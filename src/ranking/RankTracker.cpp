/*
 * Keeps one page of scores around the player, sorted best first, and an index next_ to the entry
 * to beat next. Begin requests the page, OnScoresLoaded places next_ from the player's best or
 * current score, and Compare moves it towards the front as the score grows. When next_ reaches -1,
 * Refresh can fetch the page before this one, whose answer takes the same path.
 */
#include "ranking/RankTracker.h"

#include "core/Core.h"
#include "platform/Time.h"
#include "ranking/GameServicesHolder.h"

namespace game {

RankTracker::RankTracker() = default;
RankTracker::~RankTracker() = default;

ScorePageCallback RankTracker::Loaded() {
    std::weak_ptr<bool> alive = alive_;
    return [this, alive](const ScorePage& page) {
        if (alive.lock()) OnScoresLoaded(page);
    };
}

// Does nothing when this board's scores are already loaded with a player entry; without one, the
// same board is asked for again.
void RankTracker::Begin(const std::string& leaderboardId) {
    if (leaderboardId == boardId_ && player_) return;
    entries_.clear();
    player_.reset();
    page_.reset();
    next_ = -1;
    current_ = 0;
    ScoreToBeat = 0;
    boardId_ = leaderboardId;
    GameServicesHolder::Sdk().LoadScores(leaderboardId, StartKind::PlayerCentered, TimeSpan::AllTime,
                                         Loaded());
}

void RankTracker::OnScoresLoaded(const ScorePage& page) {
    // An empty answer keeps the page already held.
    if (page.entries.empty() && !page.player) return;
    page_ = page;
    entries_ = page.entries;
    player_ = page.player;
    int64_t v = current_;
    if (player_) {
        if (player_->value > v) v = player_->value;
        std::weak_ptr<bool> alive = alive_;
        GameServicesHolder::Sdk().LoadUsers({player_->userId},
                                            [this, alive](const std::vector<UserProfile>& users) {
                                                if (!alive.lock() || users.empty()) return;
                                                profileImage_ = users.front().image;
                                                userName_ = users.front().userName;
                                            });
    }
    // Searches from the worst entry up for the first that is not below v. With 900, 700 and 500, a
    // player's best of 500 and a current score of 600, v is 600 and next_ becomes 1, the 700.
    for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i) {
        if (entries_[static_cast<size_t>(i)].value >= v) {
            next_ = i;
            break;
        }
    }
}

void RankTracker::Compare(int64_t score) {
    current_ = score;
    // Finds the best entry now beaten; an equal score does not count. With 900, 700 and 500, next_
    // at 2 and a score of 750, the 700 is beaten, next_ becomes 0 and ScoreToBeat 900.
    for (int i = 0; i <= next_ && i < static_cast<int>(entries_.size()); ++i) {
        const LeaderboardEntry& e = entries_[static_cast<size_t>(i)];
        if (e.value < score) {
            next_ = i - 1;
            const double now = platform::Time::realtimeSinceStartup();
            // next_ has already moved, so a tip held back by the interval is dropped, not shown
            // later.
            if (!lastTip_ || now - *lastTip_ > kTipIntervalSec) {
                lastTip_ = now;
                MsgSender::SendInt(MsgID::ShowScoreTip, static_cast<int>(e.rank));
            }
            return;
        }
        if (score < e.value) ScoreToBeat = e.value;
    }
}

int64_t RankTracker::Rank() const {
    if (next_ >= 0 && next_ < static_cast<int>(entries_.size()))
        return entries_[static_cast<size_t>(next_)].rank + 1;
    // Past the best entry of the page, the player holds its place; the rank loaded before the run
    // is out of date by then.
    if (!entries_.empty() && current_ > entries_.front().value) return entries_.front().rank;
    return player_ ? player_->rank : 0;
}

int64_t RankTracker::MyRank() const {
    return player_ ? player_->rank : 0;
}

int64_t RankTracker::PreScore() const {
    if (next_ >= 0 && next_ < static_cast<int>(entries_.size()))
        return entries_[static_cast<size_t>(next_)].value;
    return 0;
}

void RankTracker::Refresh() {
    // Goes on only when no entry is left to beat and the player is not first already. next_ is
    // also -1 before the first answer, which the check of page_ catches.
    if (next_ != -1 || (player_ && player_->rank == 1)) return;
    if (!page_ || page_->prevToken.empty()) return;
    GameServicesHolder::Sdk().LoadMoreScores(page_->prevToken, kMoreRows, Loaded());
}

}  // namespace game
