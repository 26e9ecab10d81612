/*
 * Fills a pooled message with a BigData value; Get sets every field, because the instance may have
 * been used before.
 */
#include "core/MsgBigData.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgBigData* MsgBigData::Get(MsgID id, BigData value) {
    MsgBigData* msg = ObjectPool::Take<MsgBigData>();
    msg->id_ = id;
    msg->_Value = value;
    return msg;
}

void MsgBigData::ResetForPool() {
    id_ = MsgID{};
    _Value = BigData{};
}

void MsgBigData::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Big("_Value", _Value).End();
}

}  // namespace game
