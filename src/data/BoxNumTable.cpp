/*
 * Tells the table loader which BoxNum member each header name fills; the description is built
 * once, on first use.
 */
#include "data/BoxNumTable.h"

namespace game {

const ConfigRecordType& BoxNumTable::RecordTypes() const {
    static const ConfigRecordType type = ConfigRecordType::Of<BoxNum>(
        "BoxNum", {ConfigField::Of("_ID", &BoxNum::_ID), ConfigField::Of("_Data", &BoxNum::_Data),
                   ConfigField::Of("Lost_numbers", &BoxNum::Lost_numbers)});
    return type;
}

}  // namespace game
