#pragma once
// Private to the platform layer: one owned sqlite3 connection.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

class SqliteConnection {
  public:
    struct Failure {
        int code = 0;  // primary SQLite result code
        std::string message;
    };

    // Opens (creating) the file; nullopt with the failure filled in when SQLite refuses.
    static std::optional<SqliteConnection> Open(const std::filesystem::path& file, Failure& failure);
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Runs statements without parameters; the first column of every result row goes to firstColumn.
    bool Exec(const char* sql, Failure& failure, std::vector<std::string>* firstColumn = nullptr);
    Failure LastFailure(int code) const;
    sqlite3* Handle() const { return db_; }

  private:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

}  // namespace platform
