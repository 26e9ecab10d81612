#pragma once
// The looks of the theme picker, "cfg/theme": `Get(Theme::GetKey(kind, index))`.
#include <string>

#include "data/ConfigTable.h"
#include "data/Theme.h"

namespace game {

class ThemeTable : public ConfigTableOf<ThemeTable, Theme> {
  public:
    std::string TableName() const override { return "theme"; }
    const ConfigRecordType& RecordTypes() const override;

  private:
    friend class ConfigTableOf<ThemeTable, Theme>;
    ThemeTable() = default;
};

}  // namespace game
