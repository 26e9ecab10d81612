/*
 * Fills a pooled message with two ints, a position and a target object, and resets them after the
 * send.
 */
#include "core/MsgGuide.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgGuide* MsgGuide::Get(MsgID id, int value1, int value2, Vector2 pos, gui::GObject* target) {
    MsgGuide* msg = ObjectPool::Take<MsgGuide>();
    msg->id_ = id;
    msg->Value1 = value1;
    msg->Value2 = value2;
    msg->Pos = pos;
    // Not owned; it must stay alive while handlers run, and ResetForPool only forgets it.
    msg->Target = target;
    return msg;
}

void MsgGuide::ResetForPool() {
    id_ = MsgID{};
    Value1 = 0;
    Value2 = 0;
    Pos = Vector2{};
    Target = nullptr;
}

void MsgGuide::WritePayloadJson(std::string& out) const {
    PayloadJson(out)
        .Int("Value1", Value1)
        .Int("Value2", Value2)
        .Vec("Pos", Pos)
        .Bool("Target", Target != nullptr)
        .End();
}

}  // namespace game
