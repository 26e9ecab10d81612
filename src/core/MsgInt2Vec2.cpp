/*
 * Fills pooled messages with two ints and a position, and writes them as JSON.
 */
#include "core/MsgInt2Vec2.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgInt2Vec2* MsgInt2Vec2::Get(MsgID id, int value1, int value2, Vector2 pos) {
    MsgInt2Vec2* msg = ObjectPool::Take<MsgInt2Vec2>();
    msg->id_ = id;
    msg->Value1 = value1;
    msg->Value2 = value2;
    msg->Pos = pos;
    return msg;
}

void MsgInt2Vec2::ResetForPool() {
    id_ = MsgID{};
    Value1 = 0;
    Value2 = 0;
    // Get overwrites these same four fields, so a reused message shows nothing of its previous
    // use.
    Pos = Vector2{};
}

void MsgInt2Vec2::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Int("Value1", Value1).Int("Value2", Value2).Vec("Pos", Pos).End();
}

}  // namespace game
