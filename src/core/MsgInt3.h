/*
 * Declares a pooled message with an id and three ints.
 */
#pragma once
// Three ints.
#include <string>

#include "core/PooledMessage.h"

namespace game {

class MsgInt3 final : public PooledMessage<MsgInt3> {
  public:
    static MsgInt3* Get(MsgID id, int value1, int value2, int value3);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    // A field added here also has to be handled in Get, ResetForPool and WritePayloadJson.
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;

  private:
    friend struct PoolAccess;
    MsgInt3() = default;
};

}  // namespace game
