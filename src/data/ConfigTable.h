#pragma once
// Base of the config tables: loads its file on first use, keeps the records for the whole run and
// indexes them by key. A failed load leaves the table unloaded, so the next access tries again
// (a failure is reported once; the retries are quiet until a load succeeds).
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ConfigRecordType.h"

namespace game {

class ConfigTable {
  public:
    using RecordList = std::vector<std::unique_ptr<ConfigRecord>>;

    virtual ~ConfigTable() = default;
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    // A disabled table answers null from Records and Find.
    virtual bool IsEnabled() const { return false; }
    // The resource name: the file is "cfg/" + TableName().
    virtual std::string TableName() const = 0;
    // The record class the loader fills (members by name, factory).
    virtual const ConfigRecordType& RecordTypes() const = 0;
    // Loads on first use; null when disabled or the table could not be loaded.
    virtual const RecordList* Records();
    // Key -> position; of several records with one key the last wins.
    virtual void BuildIndex();
    virtual const ConfigRecord* Find(int key);

    bool IsLoaded() const { return records_.has_value(); }
    // Forgets the loaded records, so that tests can point the resources elsewhere and load again.
    void ResetForTests();

  protected:
    ConfigTable() = default;

  private:
    std::optional<RecordList> records_;
    std::unordered_map<int, size_t> index_;
    bool failureReported_ = false;
};

// Typed read-only view of a table's records; empty (and false) when the table is not loaded.
template <class R>
class ConfigRecords {
  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = R;
        using difference_type = std::ptrdiff_t;
        using pointer = const R*;
        using reference = const R&;
        Iterator() = default;
        explicit Iterator(ConfigTable::RecordList::const_iterator at) : at_(at) {}
        const R& operator*() const { return static_cast<const R&>(**at_); }
        const R* operator->() const { return &**this; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++at_;
            return old;
        }
        bool operator==(const Iterator& other) const = default;

      private:
        ConfigTable::RecordList::const_iterator at_{};
    };

    explicit ConfigRecords(const ConfigTable::RecordList* list) : list_(list) {}
    explicit operator bool() const { return list_ != nullptr; }
    size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }
    const R& operator[](size_t i) const { return static_cast<const R&>(*(*list_)[i]); }
    Iterator begin() const { return list_ ? Iterator(list_->begin()) : Iterator(); }
    Iterator end() const { return list_ ? Iterator(list_->end()) : Iterator(); }

  private:
    const ConfigTable::RecordList* list_;
};

// The single instance of a concrete table and its typed lookups.
template <class Table, class R>
class ConfigTableOf : public ConfigTable {
  public:
    static Table& Instance() {
        static Table table;
        return table;
    }
    bool IsEnabled() const override { return true; }
    static const R* Get(int key) { return static_cast<const R*>(Instance().Find(key)); }
    static ConfigRecords<R> All() { return ConfigRecords<R>(Instance().Records()); }
};

}  // namespace game
