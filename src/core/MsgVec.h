/*
 * Declares a pooled message that carries one Vector2 beside its id.
 */
#pragma once
// A position.
#include <string>

#include "core/PooledMessage.h"
#include "core/Vector2.h"

namespace game {

class MsgVec final : public PooledMessage<MsgVec> {
  public:
    static MsgVec* Get(MsgID id, Vector2 pos);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    Vector2 Pos;

  private:
    // Lets PoolAccess::Create call the private constructor below.
    friend struct PoolAccess;
    MsgVec() = default;
};

}  // namespace game
