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

    enum class Mode {
        ReadWrite,  // creating the file when it is missing
        ReadOnly,   // never writes; needs the journal's shared-memory file or a folder to make it in
        Immutable,  // read-only, and trusts that nobody writes the file meanwhile (read-only folders)
    };

    // Opens the file; nullopt with the failure filled in when SQLite refuses.
    static std::optional<SqliteConnection> Open(const std::filesystem::path& file, Failure& failure,
                                                Mode mode = Mode::ReadWrite);
    // A database image in memory (the bytes are copied); for checks of untrusted database images.
    static std::optional<SqliteConnection> FromImage(const void* bytes, size_t size, Failure& failure);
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
