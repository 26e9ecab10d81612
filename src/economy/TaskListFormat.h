#pragma once
// The saved form of the task list: {"target":[{"_TaskID","_Progress","_Claimed","_Time","_Data"}]},
// "_Data" holding every field of the Task record by name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/TaskData.h"

namespace game {

class TaskListFormat {
  public:
    static std::string Write(const std::vector<TaskData>& tasks);
    // The same text written into `out`, reusing its storage: the list is saved at every progress
    // event, so a kept buffer makes a save cost no allocation once the buffer has grown.
    static void WriteInto(const std::vector<TaskData>& tasks, std::string& out);
    // The list as saved; nullopt when the text is not such a list (bad JSON, a field of the wrong
    // kind). An element without "_Data" comes back without a record, for the loader to fill.
    static std::optional<std::vector<TaskData>> Parse(std::string_view text);
};

}  // namespace game
