#include "platform/KeyValueStoreRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "platform/Log.h"

namespace platform::SettingsRows {
namespace {

using Row = std::vector<std::optional<std::string>>;

// Runs a statement without parameters and keeps every column of every row as text (NULL as nullopt).
bool Query(SqliteConnection& db, const char* sql, std::vector<Row>& rows, std::string& problem) {
    rows.clear();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db.Handle());
        sqlite3_finalize(stmt);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                // NULL stays distinct from an empty string: CheckSchema tells from it that a
                // column has no default.
                row.emplace_back();
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c)))
                                      : std::string());
            }
        }
        rows.push_back(std::move(row));
    }
    // Taken before finalize, while the connection's message still belongs to this statement.
    if (rc != SQLITE_DONE) problem = sqlite3_errmsg(db.Handle());
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// A missing value matches no word. The sizes are compared first, so std::equal cannot run past the
// end of value.
bool SameWord(const std::optional<std::string>& value, std::string_view word) {
    return value && value->size() == word.size() &&
           std::equal(word.begin(), word.end(), value->begin(), [](char a, char b) {
               // std::tolower is undefined for a negative char, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

// Goes from the table itself to its columns, indexes and triggers and stops at the first
// difference. present turns true before the columns are examined, so a false result can come with
// either value of it.
bool CheckSchema(SqliteConnection& db, bool& present, std::string& problem) {
    present = false;
    std::vector<Row> rows;
    // SQLite ignores case in table names, so a table created as "Prefs" has to be found here too.
    if (!Query(db, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE", rows, problem))
        return false;
    if (rows.empty()) return true;
    if (rows.size() != 1 || !SameWord(rows[0][0], "table")) {
        problem = "\"prefs\" is not a table";
        return false;
    }
    present = true;

    // cid, name, type, notnull, dflt_value, pk, hidden
    if (!Query(db, "PRAGMA table_xinfo(prefs)", rows, problem)) return false;
    struct Column {
        const char* name;
        const char* type;
        const char* pk;
    };
    static constexpr Column kColumns[] = {
        {"key", "TEXT", "1"}, {"ival", "INTEGER", "0"}, {"sval", "TEXT", "0"}};
    bool shaped = rows.size() == std::size(kColumns);
    for (size_t i = 0; shaped && i < rows.size(); ++i) {
        const Row& r = rows[i];
        // The size test guards the accesses up to r[6]. A key declared NOT NULL has "1" in r[3]
        // and fails; so does a column with a default, whose r[4] holds text.
        shaped = r.size() >= 7 && SameWord(r[1], kColumns[i].name) && SameWord(r[2], kColumns[i].type) &&
                 r[3] == "0" && !r[4] && r[5] == kColumns[i].pk && r[6] == "0";
    }
    if (!shaped) {
        problem =
            "the \"prefs\" table has other columns than (key TEXT PRIMARY KEY, ival INTEGER, sval TEXT)";
        return false;
    }

    // seq, name, unique, origin, partial: only the primary key's own index, comparing keys byte for byte.
    if (!Query(db, "PRAGMA index_list(prefs)", rows, problem)) return false;
    std::vector<Row> keyColumns;
    for (const Row& index : rows) {
        // Origin "pk" marks the index SQLite made for the primary key. CREATE INDEX gives "c" and
        // a UNIQUE constraint "u", and both are refused.
        if (index.size() < 5 || index[3] != "pk" || index[4] != "0" || !index[1]) {
            problem = "the \"prefs\" table has an index of its own";
            return false;
        }
        const std::string sql = "PRAGMA index_xinfo(\"" + *index[1] + "\")";
        // The name was pasted between double quotes, so one that contains a quote is refused
        // before the statement runs. Query has then set no message, which is why a fallback text
        // follows.
        if (index[1]->find('"') != std::string::npos || !Query(db, sql.c_str(), keyColumns, problem)) {
            if (problem.empty()) problem = "unreadable primary key index";
            return false;
        }
        // seqno, cid, name, desc, coll, key
        for (const Row& c : keyColumns) {
            // Columns merely stored along with the key have "0" in c[5] and play no part in
            // comparing. Under NOCASE "Volume" and "volume" would be one row, while the map in
            // memory keeps two keys.
            if (c.size() >= 6 && c[5] == "1" && !SameWord(c[4], "BINARY")) {
                problem = "the \"prefs\" key compares with the collation " + c[4].value_or("?");
                return false;
            }
        }
    }
    // rows still holds the index list here, since the loop read into keyColumns. The writer's ON
    // CONFLICT(key) needs a unique index on key.
    if (rows.empty()) {
        problem = "the \"prefs\" key is not unique";
        return false;
    }

    // A trigger would run statements of its own inside the store's writes.
    if (!Query(db,
               "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'prefs' COLLATE NOCASE",
               rows, problem))
        return false;
    if (!rows.empty()) {
        problem = "the \"prefs\" table has a trigger (" + rows[0][0].value_or("?") + ")";
        return false;
    }
    return true;
}

// Adds to values without clearing it: a key already there is overwritten, and rows read before an
// error stay in it although the result is false.
bool Load(SqliteConnection& db, std::map<std::string, KeyValueStore::Value>& values, const std::string& label,
          SqliteConnection::Failure& failure) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.Handle(), "SELECT key, ival, sval FROM prefs", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        failure = db.LastFailure(SQLITE_ERROR);
        sqlite3_finalize(stmt);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // The types are read before any value, because SQLite leaves a column's type undefined
        // once a read has converted it.
        int keyType = sqlite3_column_type(stmt, 0);
        int intType = sqlite3_column_type(stmt, 1);
        int textType = sqlite3_column_type(stmt, 2);
        std::string key;
        if (keyType == SQLITE_TEXT) {
            key.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                       static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        }
        sqlite3_int64 number = intType == SQLITE_INTEGER ? sqlite3_column_int64(stmt, 1) : 0;
        // An integer row needs a NULL sval and a number that fits: 2147483648, one above the
        // int32_t maximum, goes to the error branch instead of wrapping to a negative value. Rows
        // with both values set, or neither, end there too.
        if (keyType == SQLITE_TEXT && intType == SQLITE_INTEGER && textType == SQLITE_NULL &&
            number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            values[key] = static_cast<int32_t>(number);
        } else if (keyType == SQLITE_TEXT && intType == SQLITE_NULL && textType == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
        } else {
            // A key that is not text was never copied, so it appears as "" in this line.
            Log::Error("Settings store " + label + ": skipping unreadable row for key \"" + key + "\"");
        }
    }
    if (rc != SQLITE_DONE) failure = db.LastFailure(rc);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

}  // namespace platform::SettingsRows
