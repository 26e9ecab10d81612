#pragma once
// The task list and its saved form under "TaskDataMgr": progress events, claims, the daily rules
// and the list the task window shows.
#include <vector>

#include "core/TaskType.h"
#include "economy/TaskData.h"

namespace game {

class TaskDataMgr {
  public:
    static constexpr const char* kSaveKey = "TaskDataMgr";

    // Loads the saved list, or builds one from the table (Init).
    TaskDataMgr();

    void Init();
    // Adds (or sets) progress on every task of the type, except a daily task frozen for today.
    void CompleteTask(TaskType type, int value, bool add);
    // One more login day for the login achievements, at most once per calendar day.
    void ComleteLogin();
    void Claim(TaskData& task);
    void Save();
    // Writes the list when a save was asked for, clears the day mark of tasks not reached today and
    // counts the claimable tasks.
    void Update();
    void ResetDaily();
    void NeedTips();
    bool GetSomeType(const TaskData& task) const;
    // The tasks the window shows (page -1: every page; page 0/1: achievements/daily), fullest first.
    std::vector<TaskData*>& GetShowData(int page, bool showAll);
    static int _DayOfYear();

    bool _IsNeedSave = false;
    std::vector<TaskData> _Data;
    std::vector<TaskData*> _ShowData;
    int _RedNum = 0;

  private:
    std::string saved_;  // the saved text, kept so a save reuses its storage
    void BuildFromTable();
    // A claimed daily task from an earlier day starts over, before the touch that finds it counts.
    void StartNewDay();
};

}  // namespace game
