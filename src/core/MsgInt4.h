/*
 * Declares a pooled message with an id and four ints.
 */
#pragma once
// Four ints.
#include <string>

#include "core/PooledMessage.h"

namespace game {

class MsgInt4 final : public PooledMessage<MsgInt4> {
  public:
    static MsgInt4* Get(MsgID id, int value1, int value2, int value3, int value4);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    // The meaning of each slot is not fixed here; sender and handler must agree on it.
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    int Value4 = 0;

  private:
    friend struct PoolAccess;
    MsgInt4() = default;
};

}  // namespace game
