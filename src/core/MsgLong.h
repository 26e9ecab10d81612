/*
 * Declares a pooled message for a value that may not fit MsgInt, such as 3000000000.
 */
#pragma once
// One 64-bit int.
#include <cstdint>
#include <string>

#include "core/PooledMessage.h"

namespace game {

class MsgLong final : public PooledMessage<MsgLong> {
  public:
    static MsgLong* Get(MsgID id, int64_t value);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    // 64 bits wide from Get to the payload writer.
    int64_t Value = 0;

  private:
    friend struct PoolAccess;
    MsgLong() = default;
};

}  // namespace game
