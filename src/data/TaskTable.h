#pragma once
// Task definitions, "cfg/Task": `Get(id)` and `All()` in table order.
#include <string>

#include "data/ConfigTable.h"
#include "data/Task.h"

namespace game {

class TaskTable : public ConfigTableOf<TaskTable, Task> {
  public:
    std::string TableName() const override { return "Task"; }
    const ConfigRecordType& RecordTypes() const override;

  private:
    friend class ConfigTableOf<TaskTable, Task>;
    TaskTable() = default;
};

}  // namespace game
