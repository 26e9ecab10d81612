/*
 * Answers questions about one task from its own copy of the table record, and reports when the
 * task reaches its target. Record fills the copy if it is missing; the views never fill it and
 * fall back to empty or 0. SetProgress is where the day mark and the messages arise.
 */
#include "economy/TaskData.h"

#include "core/Core.h"
#include "data/Data.h"

namespace game {

const Task* TaskData::Record() {
    // Looks in the table only while there is no copy, so a saved record wins over a changed table.
    if (!_Data) {
        if (const Task* record = TaskTable::Get(_TaskID)) _Data = *record;
    }
    return _Data ? &*_Data : nullptr;
}

std::string TaskData::_Title() const {
    return _Data ? _Data->Name : std::string();
}
std::string TaskData::_Desc() const {
    return _Data ? _Data->Desc : std::string();
}
int TaskData::_IsDaily() const {
    return _Data ? _Data->IsDaily : 0;
}
std::string TaskData::_StrValue() const {
    return _Data ? _Data->StrParams : std::string();
}
int TaskData::_MaxProgress() const {
    return _Data ? _Data->IntParams : 0;
}
int TaskData::_Reward() const {
    return _Data ? _Data->Reward : 0;
}
int TaskData::_Type() const {
    return _Data ? _Data->bType : 0;
}
int TaskData::_Lv() const {
    return _Data ? _Data->lv : 0;
}

bool TaskData::_CanClaim() const {
    if (_Claimed) return false;
    // With a target of 3, progress 2 is not claimable and 3 is. A target of 0 asks for any
    // progress above 0.
    return _MaxProgress() != 0 ? _Progress >= _MaxProgress() : _Progress > 0;
}

bool TaskData::_Achievement() const {
    return _Progress > _MaxProgress();
}

bool TaskData::_HaveChengjiu() const {
    return !_ChengjiuName().empty();
}

std::string TaskData::_ChengjiuName() const {
    const int type = _Type();
    for (const Task& record : TaskTable::All())
        if (record.bType == type && !record.achievement.empty()) return record.achievement;
    return {};
}

float TaskData::CompletionRatio() const {
    const int max = _MaxProgress();
    // Avoids dividing by zero. Otherwise the ratio is not capped: 15 of 10 gives 1.5 and sorts
    // ahead of a task just finished.
    if (max == 0) return _Progress > 0 ? 1.0f : 0.0f;
    return static_cast<float>(_Progress) / static_cast<float>(max);
}

void TaskData::SetProgress(int v) {
    _Progress = v;
    if (v < _MaxProgress()) return;
    // Marked before the messages go out, because a handler may re-enter the task list and must
    // find this task already dated today.
    _Time = TimeUtil::Today().dayOfYear;
    if (_IsDaily() == 1) MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::LJ_CompleteDaily, 1, true);
    if (_HaveChengjiu()) MsgSender::SendTaskData(MsgID::ChengjiuTip, this);
}

}  // namespace game
