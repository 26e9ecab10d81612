#pragma once
// The key-value settings store over SQLite: every value in memory, changes written by a writer
// thread in one transaction per Commit.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class KeyValueStore {
  public:
    using Value = std::variant<int32_t, std::string>;
    static KeyValueStore& Instance();
    KeyValueStore();
    ~KeyValueStore();  // Close()
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating) the database; WAL journal, synchronous=FULL. Whole table read into memory.
    // A file that cannot be opened or fails PRAGMA integrity_check (or isn't a database) is renamed
    // aside as "<name>.damaged-YYYYMMDD-HHMMSS" (never deleted), a fresh one is created, one Log::Error.
    // A "prefs" table of any other shape than the store's own is damage too. A file that is merely
    // unreachable (missing folder, no permission, locked, read-only folder, full disk) is left alone:
    // false, one Log::Error, what it holds is still read when it can be opened read-only, and the store
    // keeps working in memory. Changes made before Open win over the disk.
    bool Open(const std::filesystem::path& file);
    bool IsOpen() const;
    bool HasKey(const std::string& key) const;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const;  // a string value -> default
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const;  // an int -> default
    void SetInt(const std::string& key, int32_t value);                 // memory now; disk at the next Commit
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    // Hands every change since the last Commit to the writer thread; never blocks on disk. Hand-offs
    // queued while the writer is busy are merged into its next transaction, so the disk is never more
    // than one transaction behind. A transaction that fails is logged and its changes go again with
    // the next one.
    void Commit();
    // Blocks until every handed-off change has been written; true when all of them are on disk (false
    // when a write failed or the store runs in memory only).
    bool WaitIdle();
    // Commit + WaitIdle + close.
    void Close();
    std::vector<std::pair<std::string, Value>> All() const;  // sorted by key

  private:
    class Writer;
    // Every key's final state in one hand-off; nullopt deletes the key.
    using ChangeSet = std::map<std::string, std::optional<Value>>;
    using SpareNodes = std::multimap<std::string, std::optional<Value>>;  // a key may come more than once
    void KeepChangesOver(std::map<std::string, Value>& loaded);
    // The key's pending change, made from a written change's node where one is spare: a game that
    // saves the same keys every second allocates nothing for it once the first saves are written.
    std::optional<Value>& PendingSlot(const std::string& key);
    std::map<std::string, Value> values_;
    ChangeSet pending_;
    SpareNodes spare_;  // nodes of written changes, handed back by the writer
    std::unique_ptr<Writer> writer_;
};

}  // namespace platform
