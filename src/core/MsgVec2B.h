/*
 * Declares a pooled message that carries a bool and a Vector2 beside its id.
 */
#pragma once
// A flag and a position.
#include <string>

#include "core/PooledMessage.h"
#include "core/Vector2.h"

namespace game {

class MsgVec2B final : public PooledMessage<MsgVec2B> {
  public:
    static MsgVec2B* Get(MsgID id, bool flag, Vector2 pos);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    bool Flag = false;
    Vector2 Pos;

  private:
    // Lets PoolAccess::Create call the private constructor below.
    friend struct PoolAccess;
    MsgVec2B() = default;
};

}  // namespace game
