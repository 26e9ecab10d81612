/*
 * Declares a pooled message that carries an id, an int and a position.
 */
#pragma once
// An int and a position.
#include <string>

#include "core/PooledMessage.h"
#include "core/Vector2.h"

namespace game {

class MsgIntVec2 final : public PooledMessage<MsgIntVec2> {
  public:
    // Fills all three parts, so the caller gets a complete message.
    static MsgIntVec2* Get(MsgID id, int value, Vector2 pos);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    int Value = 0;
    Vector2 Pos;

  private:
    friend struct PoolAccess;
    MsgIntVec2() = default;
};

}  // namespace game
