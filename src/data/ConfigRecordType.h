#pragma once
// What the table loader knows of a record class: its name, how to make an empty record and its
// members in declaration order. Each table builds one for its record class.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigField.h"

namespace game {

class ConfigRecordType {
  public:
    template <class R>
    requires std::derived_from<R, ConfigRecord> && std::default_initializable<R>
    static ConfigRecordType Of(std::string name, std::vector<ConfigField> fields) {
        return ConfigRecordType(
            std::move(name), [] { return std::make_unique<R>(); }, std::move(fields));
    }

    const std::string& Name() const { return name_; }
    std::unique_ptr<ConfigRecord> Create() const { return create_(); }
    const std::vector<ConfigField>& Fields() const { return fields_; }
    // The member a column header names, or null (such columns are ignored).
    const ConfigField* FindField(std::string_view memberName) const;

  private:
    ConfigRecordType(std::string name, std::function<std::unique_ptr<ConfigRecord>()> create,
                     std::vector<ConfigField> fields)
        : name_(std::move(name)), create_(std::move(create)), fields_(std::move(fields)) {}

    std::string name_;
    std::function<std::unique_ptr<ConfigRecord>()> create_;
    std::vector<ConfigField> fields_;
};

}  // namespace game
