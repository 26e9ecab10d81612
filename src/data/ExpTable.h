#pragma once
// The experience curve, "cfg/Exp": `Get(level)`; a level without a record is the top level.
#include <string>

#include "data/ConfigTable.h"
#include "data/Level.h"

namespace game {

class ExpTable : public ConfigTableOf<ExpTable, Level> {
  public:
    std::string TableName() const override { return "Exp"; }
    const ConfigRecordType& RecordTypes() const override;

  private:
    friend class ConfigTableOf<ExpTable, Level>;
    ExpTable() = default;
};

}  // namespace game
