/*
 * Fills pooled messages with one 64-bit value, clears them and writes them as JSON.
 */
#include "core/MsgLong.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgLong* MsgLong::Get(MsgID id, int64_t value) {
    MsgLong* msg = ObjectPool::Take<MsgLong>();
    msg->id_ = id;
    msg->Value = value;
    return msg;
}

void MsgLong::ResetForPool() {
    id_ = MsgID{};
    Value = 0;
}

void MsgLong::WritePayloadJson(std::string& out) const {
    // The key is "Value", the same as in MsgInt.
    PayloadJson(out).Int("Value", Value).End();
}

}  // namespace game
