/*
 * Fills pooled messages that carry two ints and a callback, and writes them as JSON.
 */
#include "core/MsgInt2Cb.h"

#include <utility>

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgInt2Cb* MsgInt2Cb::Get(MsgID id, int value1, int value2, MsgCallback cb) {
    MsgInt2Cb* msg = ObjectPool::Take<MsgInt2Cb>();
    msg->id_ = id;
    msg->Value1 = value1;
    msg->Value2 = value2;
    msg->Cb = std::move(cb);
    return msg;
}

void MsgInt2Cb::ResetForPool() {
    id_ = MsgID{};
    Value1 = 0;
    Value2 = 0;
    // Drops the stored callable, so whatever it captured is not kept alive by a pooled object.
    Cb = nullptr;
}

void MsgInt2Cb::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Int("Value1", Value1).Int("Value2", Value2).Bool("Cb", static_cast<bool>(Cb)).End();
}

}  // namespace game
