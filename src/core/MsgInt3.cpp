/*
 * Fills pooled three-int messages, clears them for reuse and writes them as JSON.
 */
#include "core/MsgInt3.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgInt3* MsgInt3::Get(MsgID id, int value1, int value2, int value3) {
    MsgInt3* msg = ObjectPool::Take<MsgInt3>();
    msg->id_ = id;
    msg->Value1 = value1;
    msg->Value2 = value2;
    msg->Value3 = value3;
    return msg;
}

void MsgInt3::ResetForPool() {
    // The id is cleared with the payload, so a pooled object no longer names its last message.
    id_ = MsgID{};
    Value1 = 0;
    Value2 = 0;
    Value3 = 0;
}

void MsgInt3::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Int("Value1", Value1).Int("Value2", Value2).Int("Value3", Value3).End();
}

}  // namespace game
