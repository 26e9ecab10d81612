/*
 * Ties the BoxNum record to its resource name; the private constructor and the friend line leave
 * Instance() to create the one table.
 */
#pragma once
// The hexagon numbers, "cfg/BoxNum": `Get(number)`.
#include <string>

#include "data/BoxNum.h"
#include "data/ConfigTable.h"

namespace game {

class BoxNumTable : public ConfigTableOf<BoxNumTable, BoxNum> {
  public:
    std::string TableName() const override { return "BoxNum"; }
    const ConfigRecordType& RecordTypes() const override;

  private:
    friend class ConfigTableOf<BoxNumTable, BoxNum>;
    BoxNumTable() = default;
};

}  // namespace game
