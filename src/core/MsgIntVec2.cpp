/*
 * Fills pooled messages with an int and a position, and writes them as JSON.
 */
#include "core/MsgIntVec2.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgIntVec2* MsgIntVec2::Get(MsgID id, int value, Vector2 pos) {
    MsgIntVec2* msg = ObjectPool::Take<MsgIntVec2>();
    msg->id_ = id;
    msg->Value = value;
    msg->Pos = pos;
    return msg;
}

void MsgIntVec2::ResetForPool() {
    id_ = MsgID{};
    Value = 0;
    // A value-initialised Vector2 replaces the old position before the object is reused.
    Pos = Vector2{};
}

void MsgIntVec2::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Int("Value", Value).Vec("Pos", Pos).End();
}

}  // namespace game
