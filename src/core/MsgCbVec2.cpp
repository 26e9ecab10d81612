/*
 * Fills a pooled message with a callback and two points, and returns all of them to defaults on
 * reset.
 */
#include "core/MsgCbVec2.h"

#include <utility>

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgCbVec2* MsgCbVec2::Get(MsgID id, MsgCallback cb, Vector2 start, Vector2 end) {
    MsgCbVec2* msg = ObjectPool::Take<MsgCbVec2>();
    msg->id_ = id;
    msg->_Cb = std::move(cb);
    msg->_Vec2Start = start;
    msg->_Vec2End = end;
    return msg;
}

void MsgCbVec2::ResetForPool() {
    id_ = MsgID{};
    // Drops the captured objects now, not when the instance is next taken.
    _Cb = nullptr;
    _Vec2Start = Vector2{};
    _Vec2End = Vector2{};
}

void MsgCbVec2::WritePayloadJson(std::string& out) const {
    PayloadJson(out)
        .Bool("_Cb", static_cast<bool>(_Cb))
        .Vec("_Vec2Start", _Vec2Start)
        .Vec("_Vec2End", _Vec2End)
        .End();
}

}  // namespace game
