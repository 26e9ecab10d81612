#pragma once
// A callback taking the outcome (video watched, window accepted...).
#include <string>

#include "core/MsgCallbacks.h"
#include "core/PooledMessage.h"

namespace game {

class MsgCallBackBool final : public PooledMessage<MsgCallBackBool> {
  public:
    static MsgCallBackBool* Get(MsgID id, MsgCallbackBool cb);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    MsgCallbackBool _Cb;

  private:
    friend struct PoolAccess;
    MsgCallBackBool() = default;
};

}  // namespace game
