/*
 * Fills pooled messages that point to a task.
 */
#include "core/MsgTaskData.h"

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {

MsgTaskData* MsgTaskData::Get(MsgID id, TaskData* task) {
    MsgTaskData* msg = ObjectPool::Take<MsgTaskData>();
    msg->id_ = id;
    msg->_Value = task;
    return msg;
}

void MsgTaskData::ResetForPool() {
    id_ = MsgID{};
    // Drops the pointer without deleting the task, which this message does not own.
    _Value = nullptr;
}

void MsgTaskData::WritePayloadJson(std::string& out) const {
    // Writes whether a task is set, not its contents.
    PayloadJson(out).Bool("_Value", _Value != nullptr).End();
}

}  // namespace game
