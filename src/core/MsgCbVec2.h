/*
 * Declares a pooled message with public payload fields that handlers read during the dispatch;
 * they are cleared when it is recycled.
 */
#pragma once
// A callback and two positions.
#include <string>

#include "core/MsgCallbacks.h"
#include "core/PooledMessage.h"
#include "core/Vector2.h"

namespace game {

class MsgCbVec2 final : public PooledMessage<MsgCbVec2> {
  public:
    static MsgCbVec2* Get(MsgID id, MsgCallback cb, Vector2 start, Vector2 end);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    // May be empty; a std::function without a target throws when called.
    MsgCallback _Cb;
    Vector2 _Vec2Start;
    Vector2 _Vec2End;

  private:
    friend struct PoolAccess;
    MsgCbVec2() = default;
};

}  // namespace game
