/*
 * Maps the columns _ID, _Exp and _Stars onto Level's members through one record type built at
 * first use.
 */
#include "data/ExpTable.h"

namespace game {

const ConfigRecordType& ExpTable::RecordTypes() const {
    static const ConfigRecordType type = ConfigRecordType::Of<Level>(
        "Level", {ConfigField::Of("_ID", &Level::_ID), ConfigField::Of("_Exp", &Level::_Exp),
                  ConfigField::Of("_Stars", &Level::_Stars)});
    return type;
}

}  // namespace game
