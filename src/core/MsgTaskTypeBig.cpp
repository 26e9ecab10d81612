/*
 * Fills a pooled message with a task type and a BigData value, clears it for reuse and writes it
 * as JSON.
 */
#include "core/MsgTaskTypeBig.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgTaskTypeBig* MsgTaskTypeBig::Get(MsgID id, TaskType type, BigData value) {
    MsgTaskTypeBig* msg = ObjectPool::Take<MsgTaskTypeBig>();
    msg->id_ = id;
    msg->Type = type;
    msg->Value = value;
    return msg;
}

void MsgTaskTypeBig::ResetForPool() {
    id_ = MsgID{};
    Type = TaskType{};
    Value = BigData{};
}

// Value becomes a nested object with _Value1 and _Value2; id_ is left out.
void MsgTaskTypeBig::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Int("Type", static_cast<int>(Type)).Big("Value", Value).End();
}

}  // namespace game
