/*
 * Sends scores of one board to the current SDK and stores the pages that come back.
 */
#include "ranking/Leaderboard.h"

#include "ranking/GameServicesHolder.h"

namespace game {

Leaderboard::Leaderboard(std::string id) : id_(std::move(id)) {
    // Spans are numbered from 1, so page 0 gets span 1.
    for (int i = 0; i < kPages; ++i) pages_[static_cast<size_t>(i)].span = static_cast<TimeSpan>(i + 1);
}

void Leaderboard::ReportScore(int64_t score) {
    GameServicesHolder::Sdk().ReportScore(score, id_);
}

void Leaderboard::Fill(int index, const ScorePage& content) {
    if (index < 0 || index >= kPages) return;
    RankPage& page = pages_[static_cast<size_t>(index)];
    page.player = content.player;
    page.entries = content.entries;
    // A callback that returns false is dropped and misses later fills; null stands for no player
    // entry.
    if (page.remembered &&
        !page.remembered(static_cast<int>(page.span), page.player ? &*page.player : nullptr, &page.entries))
        page.remembered = nullptr;
}

}  // namespace game
