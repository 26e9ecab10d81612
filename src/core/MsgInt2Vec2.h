/*
 * Declares a pooled message that carries an id, two ints and a position.
 */
#pragma once
// Two ints and a position.
#include <string>

#include "core/PooledMessage.h"
#include "core/Vector2.h"

namespace game {

class MsgInt2Vec2 final : public PooledMessage<MsgInt2Vec2> {
  public:
    static MsgInt2Vec2* Get(MsgID id, int value1, int value2, Vector2 pos);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    int Value1 = 0;
    int Value2 = 0;
    // Held by value, so the message does not depend on the sender's own Vector2 staying alive.
    Vector2 Pos;

  private:
    friend struct PoolAccess;
    MsgInt2Vec2() = default;
};

}  // namespace game
