/*
 * Describes the Task record as a list of field names paired with the members that hold them. The
 * description is built at the first call and shared afterwards.
 */
#include "data/TaskTable.h"

namespace game {

const ConfigRecordType& TaskTable::RecordTypes() const {
    // Static because the caller gets a reference, which must stay valid after the return.
    static const ConfigRecordType type = ConfigRecordType::Of<Task>(
        "Task",
        {ConfigField::Of("ID", &Task::ID), ConfigField::Of("Name", &Task::Name),
         ConfigField::Of("Desc", &Task::Desc), ConfigField::Of("bType", &Task::bType),
         ConfigField::Of("StarNum", &Task::StarNum), ConfigField::Of("IsDaily", &Task::IsDaily),
         ConfigField::Of("Reward", &Task::Reward), ConfigField::Of("IntParams", &Task::IntParams),
         ConfigField::Of("StrParams", &Task::StrParams), ConfigField::Of("UICoexist", &Task::UICoexist),
         ConfigField::Of("lv", &Task::lv), ConfigField::Of("achievement", &Task::achievement)});
    return type;
}

}  // namespace game
