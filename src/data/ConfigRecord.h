#pragma once
// Base of every config record: one row of a tab-separated table, looked up by its int key.

namespace game {

class ConfigRecord {
  public:
    virtual ~ConfigRecord() = default;
    virtual int Key() const = 0;

  protected:
    ConfigRecord() = default;
    ConfigRecord(const ConfigRecord&) = default;
    ConfigRecord& operator=(const ConfigRecord&) = default;
};

}  // namespace game
