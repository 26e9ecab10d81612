/*
 * Fills pooled four-int messages, clears them for reuse and writes them as JSON.
 */
#include "core/MsgInt4.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

// The four ints share one type, so swapped arguments compile without complaint; their order
// decides which field each one fills.
MsgInt4* MsgInt4::Get(MsgID id, int value1, int value2, int value3, int value4) {
    MsgInt4* msg = ObjectPool::Take<MsgInt4>();
    msg->id_ = id;
    msg->Value1 = value1;
    msg->Value2 = value2;
    msg->Value3 = value3;
    msg->Value4 = value4;
    return msg;
}

void MsgInt4::ResetForPool() {
    id_ = MsgID{};
    Value1 = 0;
    Value2 = 0;
    Value3 = 0;
    Value4 = 0;
}

void MsgInt4::WritePayloadJson(std::string& out) const {
    PayloadJson(out)
        .Int("Value1", Value1)
        .Int("Value2", Value2)
        .Int("Value3", Value3)
        .Int("Value4", Value4)
        .End();
}

}  // namespace game
