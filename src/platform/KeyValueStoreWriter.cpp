#include "platform/KeyValueStoreWriter.h"

#include <sqlite3.h>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, ival, sval) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
        // Taken now: the connection's message belongs to whatever statement ran last.
        if (rc_ != SQLITE_OK) error_ = sqlite3_errmsg(db);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return rc_ == SQLITE_OK; }
    SqliteConnection::Failure Failure() const { return {rc_ & 0xff, error_}; }
    sqlite3_stmt* Get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
    std::string error_;
};

int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

KeyValueStore::Writer::Writer(SqliteConnection connection, std::filesystem::path file)
    : connection_(std::move(connection)), file_(std::move(file)), thread_([this] { Run(); }) {}

KeyValueStore::Writer::~Writer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void KeyValueStore::Writer::HandOff(ChangeSet changes) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(changes));
    }
    wake_.notify_one();
}

bool KeyValueStore::Writer::WaitIdle() {
    std::unique_lock lock(mutex_);
    // An empty hand-off retries changes a failed transaction carried over.
    queue_.emplace_back();
    wake_.notify_one();
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    return !unwritten_;
}

void KeyValueStore::Writer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, all written
        // Everything queued goes as one transaction: a writer that fell behind catches up at once.
        ChangeSet changes = std::move(queue_.front());
        queue_.pop_front();
        for (; !queue_.empty(); queue_.pop_front())
            for (auto& [key, value] : queue_.front()) changes[key] = std::move(value);
        busy_ = true;
        lock.unlock();
        WriteNext(std::move(changes));
        const bool unwritten = !carried_.empty();
        lock.lock();
        unwritten_ = unwritten;
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    if (!carried_.empty()) {
        Log::Error("Settings store " + file_.string() + ": " + std::to_string(carried_.size()) +
                   " changed settings could not be written before closing");
    }
}

void KeyValueStore::Writer::WriteNext(ChangeSet changes) {
    if (!carried_.empty()) {
        // Later values win; the merged set is still one transaction.
        for (auto& [key, value] : changes) carried_[key] = std::move(value);
        changes = std::move(carried_);
        carried_.clear();
    }
    if (changes.empty()) return;
    SqliteConnection::Failure failure;
    if (WriteTransaction(changes, failure)) {
        if (!lastFailure_.empty()) Log::Info("Settings store " + file_.string() + ": saving works again");
        lastFailure_.clear();
        return;
    }
    // A failure that lasts (full disk) is one line, not one a second.
    if (failure.message != lastFailure_) {
        Log::Error("Settings store " + file_.string() + ": saving " + std::to_string(changes.size()) +
                   " settings failed (" + failure.message + "); retrying with the next save");
        lastFailure_ = failure.message;
    }
    carried_ = std::move(changes);
}

bool KeyValueStore::Writer::WriteTransaction(const ChangeSet& changes, SqliteConnection::Failure& failure) {
    sqlite3* db = connection_.Handle();
    Statement upsert(db, kUpsertSql);
    Statement remove(db, kDeleteSql);
    if (!upsert.Ok() || !remove.Ok()) {
        failure = upsert.Ok() ? remove.Failure() : upsert.Failure();
        return false;
    }
    if (!connection_.Exec("BEGIN IMMEDIATE", failure)) return false;
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* stmt = value ? upsert.Get() : remove.Get();
        int rc = BindText(stmt, 1, key);
        if (rc == SQLITE_OK && value) {
            if (const auto* number = std::get_if<int32_t>(&*value)) {
                rc = sqlite3_bind_int(stmt, 2, *number);
                if (rc == SQLITE_OK) rc = sqlite3_bind_null(stmt, 3);
            } else {
                rc = sqlite3_bind_null(stmt, 2);
                if (rc == SQLITE_OK) rc = BindText(stmt, 3, std::get<std::string>(*value));
            }
        }
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        // The message of the failed call, before reset and the rollback replace it.
        if (rc != SQLITE_OK) failure = connection_.LastFailure(rc);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_OK) {
            SqliteConnection::Failure ignored;
            if (!sqlite3_get_autocommit(db)) connection_.Exec("ROLLBACK", ignored);
            return false;
        }
    }
    if (connection_.Exec("COMMIT", failure)) return true;
    SqliteConnection::Failure ignored;
    if (!sqlite3_get_autocommit(db)) connection_.Exec("ROLLBACK", ignored);
    return false;
}

}  // namespace platform
