/*
 * Fills pooled one-int messages and writes them as JSON.
 */
#include "core/MsgInt.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgInt* MsgInt::Get(MsgID id, int value) {
    MsgInt* msg = ObjectPool::Take<MsgInt>();
    msg->id_ = id;
    msg->Value = value;
    return msg;
}

void MsgInt::ResetForPool() {
    // Clears both fields that Get sets, so no old value stays behind.
    id_ = MsgID{};
    Value = 0;
}

void MsgInt::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Int("Value", Value).End();
}

}  // namespace game
