/*
 * Declares a pooled message with an id and two ints, filled by Get.
 */
#pragma once
// Two ints.
#include <string>

#include "core/PooledMessage.h"

namespace game {

class MsgInt2 final : public PooledMessage<MsgInt2> {
  public:
    static MsgInt2* Get(MsgID id, int value1, int value2);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    // Both return to 0 in ResetForPool; a new field must be cleared there too.
    int Value1 = 0;
    int Value2 = 0;

  private:
    friend struct PoolAccess;
    MsgInt2() = default;
};

}  // namespace game
