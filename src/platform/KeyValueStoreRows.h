#pragma once
// Private to the platform layer: how the settings store recognises its table and reads its rows.
// Kept apart from the store so the reader can be run on any database image (tests, fuzzing).
#include <map>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/SqliteConnection.h"

namespace platform::SettingsRows {

// The one shape the store writes: a table "prefs"(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT)
// with binary key comparison, no other column, index, default, NOT NULL or trigger. True when the
// table is of that shape (present) or absent (!present); false with `problem` saying what differs.
bool CheckSchema(SqliteConnection& db, bool& present, std::string& problem);

// Every usable row into `values`; a row that breaks the one-typed-value rule is reported with one
// error line naming `label` and left out. False (failure filled in) when the table cannot be read.
bool Load(SqliteConnection& db, std::map<std::string, KeyValueStore::Value>& values, const std::string& label,
          SqliteConnection::Failure& failure);

}  // namespace platform::SettingsRows
