/*
 * Declares a pooled message that owns its callback and text; senders obtain it through Get, since
 * the constructor is private.
 */
#pragma once
// A callback taking one bool, and a description.
#include <string>
#include <string_view>

#include "core/MsgCallbacks.h"
#include "core/PooledMessage.h"

namespace game {

class MsgCallBackBoolStr final : public PooledMessage<MsgCallBackBoolStr> {
  public:
    // cb may be empty, so a handler should test _Cb before calling it.
    static MsgCallBackBoolStr* Get(MsgID id, MsgCallbackBool cb, std::string_view desc);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    MsgCallbackBool _Cb;
    std::string _Desc;

  private:
    friend struct PoolAccess;
    MsgCallBackBoolStr() = default;
};

}  // namespace game
