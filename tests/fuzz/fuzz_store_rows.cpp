// The settings store reads a file the player's disk may have damaged in any way: any database image
// must be recognised as the store's own table, refused, or fail to read; never crash. Every value
// read follows the one-typed-value rule.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "platform/KeyValueStoreRows.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    platform::SqliteConnection::Failure failure;
    auto db = platform::SqliteConnection::FromImage(data, size, failure);
    if (!db) return 0;
    // As the store opens a file: the integrity check, the table's shape, then the rows.
    std::vector<std::string> check;
    if (!db->Exec("PRAGMA integrity_check", failure, &check) || check.empty() || check.front() != "ok")
        return 0;
    bool present = false;
    std::string problem;
    if (!platform::SettingsRows::CheckSchema(*db, present, problem) || !present) return 0;
    std::map<std::string, platform::KeyValueStore::Value> values;
    platform::SettingsRows::Load(*db, values, "fuzz.db", failure);
    for (const auto& [key, value] : values) {
        if (value.index() > 1) __builtin_trap();
    }
    return 0;
}
