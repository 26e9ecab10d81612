/*
 * Declares a pooled message that pairs an id with one int.
 */
#pragma once
// One int.
#include <string>

#include "core/PooledMessage.h"

namespace game {

class MsgInt final : public PooledMessage<MsgInt> {
  public:
    static MsgInt* Get(MsgID id, int value);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    int Value = 0;

  private:
    // Get obtains objects through the pool, because the constructor is private.
    friend struct PoolAccess;
    MsgInt() = default;
};

}  // namespace game
