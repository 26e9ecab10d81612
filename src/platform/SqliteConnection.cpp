/*
 * Opens an sqlite3 handle, from a path or from bytes copied into memory, and returns it wrapped in
 * a movable object that closes it on destruction. Both factories go the same way: on an error they
 * fill in the caller's Failure, close whatever handle SQLite produced and return nullopt. Exec
 * then runs SQL on the open handle and reports errors in the same form, a result code cut to its
 * low byte plus a text.
 */
#include "platform/SqliteConnection.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// "file:" URI of a path, with the characters a URI gives a meaning escaped.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        // An unescaped '?' would start the query part and '#' the fragment, cutting the path
        // short: "a?b.db" becomes "file:a%3Fb.db?mode=ro".
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
}

}  // namespace

std::optional<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file, Failure& failure,
                                                       Mode mode) {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    if (mode == Mode::ReadWrite) {
        rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else {
        const std::string uri = FileUri(file, mode == Mode::Immutable ? "immutable=1" : "mode=ro");
        rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (rc != SQLITE_OK) {
        failure.code = rc & 0xff;
        // A failed open usually still yields a handle that holds the message, so it is copied
        // before the close; a null handle leaves only the generic text.
        failure.message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_extended_result_codes(db, 0);
    // A second process (or a reader in tests) may hold the lock for a moment.
    sqlite3_busy_timeout(db, 5000);
    return SqliteConnection(db);
}

std::optional<SqliteConnection> SqliteConnection::FromImage(const void* bytes, size_t size,
                                                            Failure& failure) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite frees this buffer itself, so it must come from SQLite's allocator. Asking for at
    // least 1 byte keeps null meaning out of memory, as a request for 0 returns null too.
    unsigned char* copy =
        rc == SQLITE_OK ? static_cast<unsigned char*>(sqlite3_malloc64(size ? size : 1)) : nullptr;
    if (copy) {
        if (size) std::memcpy(copy, bytes, size);
        // The connection owns the copy and frees it; the image may not grow.
        rc = sqlite3_deserialize(db, "main", copy, static_cast<sqlite3_int64>(size),
                                 static_cast<sqlite3_int64>(size ? size : 1),
                                 SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    } else if (rc == SQLITE_OK) {
        rc = SQLITE_NOMEM;
    }
    // No free of the copy here: with FREEONCLOSE, sqlite3_deserialize releases the buffer even
    // when it fails.
    if (rc != SQLITE_OK) {
        failure.code = rc & 0xff;
        failure.message = sqlite3_errstr(rc);
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_extended_result_codes(db, 0);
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
    // The text belongs to the handle's latest call, so ask before making another one.
    return Failure{code & 0xff, sqlite3_errmsg(db_)};
}

bool SqliteConnection::Exec(const char* sql, Failure& failure, std::vector<std::string>* firstColumn) {
    auto collect = [](void* out, int columns, char** values, char**) -> int {
        // SQL NULL is stored as an empty string, so the two look alike to the caller.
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
