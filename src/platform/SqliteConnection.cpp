#include "platform/SqliteConnection.h"

#include <sqlite3.h>

namespace platform {

std::optional<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file, Failure& failure) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        failure.code = rc & 0xff;
        failure.message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_extended_result_codes(db, 0);
    // A second process (or a reader in tests) may hold the lock for a moment.
    sqlite3_busy_timeout(db, 5000);
    return SqliteConnection(db);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept : db_(other.db_) {
    other.db_ = nullptr;
}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        sqlite3_close(db_);
        db_ = other.db_;
        other.db_ = nullptr;
    }
    return *this;
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(db_);
}

SqliteConnection::Failure SqliteConnection::LastFailure(int code) const {
    return Failure{code & 0xff, sqlite3_errmsg(db_)};
}

bool SqliteConnection::Exec(const char* sql, Failure& failure, std::vector<std::string>* firstColumn) {
    auto collect = [](void* out, int columns, char** values, char**) -> int {
        if (out && columns > 0)
            static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "");
        return 0;
    };
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql, collect, firstColumn, &error);
    if (rc == SQLITE_OK) return true;
    failure.code = rc & 0xff;
    failure.message = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return false;
}

}  // namespace platform
