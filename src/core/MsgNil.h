/*
 * Declares a pooled message whose id says everything.
 */
#pragma once
// A message without payload.
#include <string>

#include "core/PooledMessage.h"

namespace game {

class MsgNil final : public PooledMessage<MsgNil> {
  public:
    // The id is the one thing to set, as there are no payload fields.
    static MsgNil* Get(MsgID id);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

  private:
    friend struct PoolAccess;
    MsgNil() = default;
};

}  // namespace game
