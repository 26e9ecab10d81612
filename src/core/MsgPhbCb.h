#pragma once
// A leaderboard query: board id, a count and an entry filter.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PooledMessage.h"

namespace game {

struct LeaderboardEntry;

// (rank, the entry, the whole page) -> whether the entry is wanted.
using PhbFilter = std::function<bool(int, const LeaderboardEntry*, const std::vector<LeaderboardEntry>*)>;

class MsgPhbCb final : public PooledMessage<MsgPhbCb> {
  public:
    static MsgPhbCb* Get(MsgID id, std::string_view text, int value, PhbFilter filter);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    std::string Text;
    int Value = 0;
    PhbFilter Filter;

  private:
    friend struct PoolAccess;
    MsgPhbCb() = default;
};

}  // namespace game
