/*
 * Loads, advances, saves and filters the player's tasks. Progress events and claims change _Data,
 * then pass through Update, which writes the list if needed, tidies the day marks and recounts
 * _RedNum. StartNewDay runs first on each of these paths, so a claimed daily task restarts before
 * new progress is added. _ShowData holds pointers into _Data and must be rebuilt after Init
 * replaces the list.
 */
#include "economy/TaskDataMgr.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Core.h"
#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/TaskListFormat.h"
#include "platform/Platform.h"

namespace game {

TaskDataMgr::TaskDataMgr() {
    Init();
}

int TaskDataMgr::_DayOfYear() {
    return TimeUtil::Today().dayOfYear;
}

void TaskDataMgr::BuildFromTable() {
    _Data.clear();
    for (const Task& record : TaskTable::All()) {
        TaskData t;
        t._TaskID = record.ID;
        t._Data = record;
        _Data.push_back(std::move(t));
    }
}

void TaskDataMgr::Init() {
    _Data.clear();
    const std::string saved = PlayerPrefsMgr::GetString(kSaveKey);
    if (!saved.empty()) {
        std::optional<std::vector<TaskData>> parsed = TaskListFormat::Parse(saved);
        bool valid = parsed.has_value();
        if (valid) {
            for (TaskData& t : *parsed) {
                // Also fills a missing copy from the table, so each task in an accepted list has
                // its record.
                const Task* record = t.Record();
                if (!record || record->ID == 0) {
                    // One unknown task rejects the whole list, and with it all saved progress.
                    valid = false;
                    break;
                }
            }
        }
        if (valid) {
            _Data = std::move(*parsed);
            NeedTips();
            return;
        }
        platform::Log::Warn(
            "TaskDataMgr: the saved task list is unreadable or names an unknown task; "
            "starting again from the task table");
        // Cleared so that the next load goes straight to the table. The rebuilt list is written
        // only when a later change asks for a save.
        PlayerPrefsMgr::SetString(kSaveKey, "");
    }
    BuildFromTable();
    NeedTips();
}

void TaskDataMgr::StartNewDay() {
    const int today = _DayOfYear();
    for (TaskData& t : _Data) {
        // An unclaimed daily task keeps its progress over midnight, so a finished one can still be
        // claimed the next day.
        if (t._IsDaily() != 1 || !t._Claimed || t._Time == today) continue;
        t._Progress = 0;
        t._Claimed = false;
        t._Time = 0;
        _IsNeedSave = true;
    }
}

void TaskDataMgr::CompleteTask(TaskType type, int value, bool add) {
    StartNewDay();
    const int today = _DayOfYear();
    const int wanted = static_cast<int>(type);
    // By index: a progress report may nest another CompleteTask (a completed daily) over this list.
    for (size_t i = 0; i < _Data.size(); ++i) {
        TaskData& t = _Data[i];
        if (t._Type() != wanted) continue;
        // A daily task that reached its target today takes no more progress until tomorrow.
        if (t._IsDaily() == 1 && t._Time == today) continue;
        // Summed in 64 bits and clamped, so 2147483647 plus 1 stays at 2147483647 instead of
        // overflowing.
        const int64_t next = static_cast<int64_t>(value) + (add ? t._Progress : 0);
        t.SetProgress(static_cast<int>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
    }
    _IsNeedSave = true;
    Update();
}

void TaskDataMgr::ComleteLogin() {
    StartNewDay();
    const int today = _DayOfYear();
    for (size_t i = 0; i < _Data.size(); ++i) {
        TaskData& t = _Data[i];
        if (t._Type() != static_cast<int>(TaskType::LJ_Login) || t._Time == today) continue;
        t.SetProgress(t._Progress + 1);
        // SetProgress dates the task only at its target; this marks every login, so a second one
        // today is skipped.
        t._Time = today;
    }
    Save();
}

// The task must be an element of _Data, as the pointers from GetShowData are, or the mark is not
// saved.
void TaskDataMgr::Claim(TaskData& task) {
    task._Claimed = true;
    Save();
}

void TaskDataMgr::Save() {
    _IsNeedSave = true;
    Update();
}

void TaskDataMgr::Update() {
    // Comes before the save test because a restarted task sets _IsNeedSave.
    StartNewDay();
    if (_IsNeedSave) {
        TaskListFormat::WriteInto(_Data, saved_);
        PlayerPrefsMgr::SetString(kSaveKey, saved_);
        _IsNeedSave = false;
    }
    ResetDaily();
    NeedTips();
}

void TaskDataMgr::ResetDaily() {
    const int today = _DayOfYear();
    for (TaskData& t : _Data)
        if (t._Time != today) t._Time = 0;
}

void TaskDataMgr::NeedTips() {
    _RedNum = static_cast<int>(
        std::count_if(_Data.begin(), _Data.end(), [](const TaskData& t) { return t._CanClaim(); }));
}

bool TaskDataMgr::GetSomeType(const TaskData& task) const {
    const int type = task._Type();
    return std::any_of(_ShowData.begin(), _ShowData.end(),
                       [type](const TaskData* t) { return t->_Type() == type; });
}

// Returns the member list, which the next call overwrites.
std::vector<TaskData*>& TaskDataMgr::GetShowData(int page, bool showAll) {
    StartNewDay();
    _ShowData.clear();
    int moreGames = -1;  // asked once, when a download task is met
    for (TaskData& t : _Data) {
        if (page != -1 && page != t._IsDaily()) continue;
        if (!showAll && t._Claimed) continue;
        // Shows one task per type, the first in list order. Claimed tasks were dropped above
        // unless showAll is set, so once a tier is claimed the next tier of its type takes its
        // place.
        if (GetSomeType(t)) continue;
        if (t._Type() == static_cast<int>(TaskType::Download)) {
            if (moreGames < 0) {
                IMessageResult* answer = MsgSender::SendNil(MsgID::MoreGameCanOpen);
                moreGames = answer && answer->AsBool() ? 1 : 0;
            }
            if (moreGames == 0) continue;
        }
        _ShowData.push_back(&t);
    }
    // Stable, so tasks with equal ratios keep their list order.
    std::stable_sort(_ShowData.begin(), _ShowData.end(), [](const TaskData* a, const TaskData* b) {
        return a->CompletionRatio() > b->CompletionRatio();
    });
    return _ShowData;
}

}  // namespace game
