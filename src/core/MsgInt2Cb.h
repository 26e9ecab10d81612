#pragma once
// Two ints and a callback; windows opened with it call Cb when they close.
#include <string>

#include "core/MsgCallbacks.h"
#include "core/PooledMessage.h"

namespace game {

class MsgInt2Cb final : public PooledMessage<MsgInt2Cb> {
  public:
    static MsgInt2Cb* Get(MsgID id, int value1, int value2, MsgCallback cb);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    int Value1 = 0;
    int Value2 = 0;
    MsgCallback Cb;

  private:
    friend struct PoolAccess;
    MsgInt2Cb() = default;
};

}  // namespace game
