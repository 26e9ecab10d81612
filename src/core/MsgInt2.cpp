/*
 * Fills pooled two-int messages, clears them for reuse and writes them as JSON.
 */
#include "core/MsgInt2.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgInt2* MsgInt2::Get(MsgID id, int value1, int value2) {
    MsgInt2* msg = ObjectPool::Take<MsgInt2>();
    msg->id_ = id;
    msg->Value1 = value1;
    msg->Value2 = value2;
    return msg;
}

void MsgInt2::ResetForPool() {
    id_ = MsgID{};
    Value1 = 0;
    Value2 = 0;
}

void MsgInt2::WritePayloadJson(std::string& out) const {
    // The keys equal the field names, for example {"Value1":3,"Value2":7}.
    PayloadJson(out).Int("Value1", Value1).Int("Value2", Value2).End();
}

}  // namespace game
