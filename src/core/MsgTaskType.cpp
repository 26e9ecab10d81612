/*
 * Takes a pooled message, fills in its id and progress fields, and writes those fields, but not
 * the id, as JSON.
 */
#include "core/MsgTaskType.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgTaskType* MsgTaskType::Get(MsgID id, TaskType type, int value, bool isAdd) {
    MsgTaskType* msg = ObjectPool::Take<MsgTaskType>();
    msg->id_ = id;
    msg->Type = type;
    msg->Value = value;
    msg->IsAdd = isAdd;
    return msg;
}

void MsgTaskType::ResetForPool() {
    id_ = MsgID{};
    Type = TaskType{};
    Value = 0;
    IsAdd = false;
}

// Daily_Ads with Value 3 and IsAdd true gives {"Type":2,"Value":3,"IsAdd":true}.
void MsgTaskType::WritePayloadJson(std::string& out) const {
    PayloadJson(out).Int("Type", static_cast<int>(Type)).Int("Value", Value).Bool("IsAdd", IsAdd).End();
}

}  // namespace game
