#pragma once
// A text and a 64-bit value (leaderboard id and score).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/PooledMessage.h"

namespace game {

class MsgStringLong final : public PooledMessage<MsgStringLong> {
  public:
    static MsgStringLong* Get(MsgID id, std::string_view text, int64_t value);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    std::string Text;
    int64_t Value = 0;

  private:
    friend struct PoolAccess;
    MsgStringLong() = default;
};

}  // namespace game
