#pragma once
// One task of the player's task list: its progress, the claimed mark, the day it reached its target,
// and a full copy of its Task record (the saved copy is what the game uses from then on).
#include <optional>
#include <string>

#include "core/TaskType.h"
#include "data/Task.h"

namespace game {

struct TaskData {
    int _TaskID = 0;
    int _Progress = 0;
    bool _Claimed = false;
    // Day of the year on which the task reached its target; 0 otherwise.
    int _Time = 0;
    // Looked up by _TaskID when missing (Record()).
    std::optional<Task> _Data;

    // The record, filled from the table when missing; null when the table has none.
    const Task* Record();
    const Task* Record() const { return _Data ? &*_Data : nullptr; }

    // Read-only views of the record (empty or 0 without one).
    std::string _Title() const;
    std::string _Desc() const;
    int _IsDaily() const;
    std::string _StrValue() const;
    int _MaxProgress() const;
    int _IntParams() const { return _MaxProgress(); }
    int _Reward() const;
    int _Type() const;
    int _Lv() const;

    bool _CanClaim() const;
    // Progress strictly past the target.
    bool _Achievement() const;
    // Some record of the table has this task's type and an achievement name.
    bool _HaveChengjiu() const;
    // The achievement name of the first such record; empty when none.
    std::string _ChengjiuName() const;
    // How far along the task is (sorting key of the task window).
    float CompletionRatio() const;

    // Sets the progress; at or past the target the task is marked with today and reports itself
    // (a daily task as one completed daily, an achievement tier to the achievement tip).
    void SetProgress(int v);
};

}  // namespace game
