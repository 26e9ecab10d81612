/*
 * Saves settings changes to SQLite on a thread of its own, so callers do not wait for the disk.
 * HandOff merges changes into incoming_ under mutex_ and wakes Run, which takes the whole set,
 * releases the lock and passes it through WriteNext to WriteTransaction. Back under the lock, Run
 * offers the written nodes for reuse and publishes the outcome that WaitIdle returns. A set that
 * failed stays in carried_ and joins the next round.
 */
#include "platform/KeyValueStoreWriter.h"

#include <sqlite3.h>

#include "platform/Log.h"

namespace platform {
namespace {

// Both value columns are replaced, so a key that changes type keeps one value: 5 overwritten by
// "a" leaves ival NULL and sval "a", the form Load accepts.
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, ival, sval) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";

// Owns one prepared statement, which has to be finalized before its connection closes.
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
    // The mask reduces an extended result code to its primary one, for example 266
    // (SQLITE_IOERR_READ) to 10 (SQLITE_IOERR).
    SqliteConnection::Failure Failure() const { return {rc_ & 0xff, error_}; }
    sqlite3_stmt* Get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
    std::string error_;
};

// SQLITE_STATIC makes SQLite keep the pointer without copying, so text must stay unchanged until
// the binding is cleared or replaced.
int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Moves later's changes into into, later winning; later keeps the nodes of keys into already had.
using Changes = std::map<std::string, std::optional<KeyValueStore::Value>>;

// With into {a:1, b:2} and later {b:3, c:4}, into becomes {a:1, b:3, c:4} and later keeps only the
// node of b, its value moved from. The next iterator is taken first because extract removes the
// current node from the map.
void MergeLaterWins(Changes& into, Changes& later) {
    for (auto it = later.begin(); it != later.end();) {
        const auto next = std::next(it);
        if (auto found = into.find(it->first); found != into.end()) {
            found->second = std::move(it->second);
        } else {
            into.insert(later.extract(it));
        }
        it = next;
    }
}

}  // namespace

// thread_ is the last member, so everything Run uses is constructed before the thread starts.
KeyValueStore::Writer::Writer(SqliteConnection connection, std::filesystem::path file)
    : connection_(std::move(connection)), file_(std::move(file)), thread_([this] { Run(); }) {}

KeyValueStore::Writer::~Writer() {
    {
        // Set under the lock, so the change cannot fall between Run's test of the condition and
        // its wait, where the wake-up would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void KeyValueStore::Writer::HandOff(ChangeSet& changes, SpareNodes& spare) {
    {
        std::lock_guard lock(mutex_);
        MergeLaterWins(incoming_, changes);
        // spare is a multimap, so merge takes every node, repeated keys included, and leaves
        // written_ empty.
        spare.merge(written_);
    }
    wake_.notify_one();
}

bool KeyValueStore::Writer::WaitIdle() {
    std::unique_lock lock(mutex_);
    // Also retries changes a failed transaction carried over.
    retry_ = true;
    wake_.notify_one();
    // retry_ turns false when a round starts and busy_ when it ends, so both are needed to know
    // that the requested round is over.
    idle_.wait(lock, [this] { return incoming_.empty() && !retry_ && !busy_; });
    return !unwritten_;
}

void KeyValueStore::Writer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || retry_ || !incoming_.empty(); });
        // A stop request alone does not end the loop while changes are queued. Carried-over
        // changes do not prolong it, so a lasting failure cannot hold up the destructor.
        if (incoming_.empty() && !retry_) break;  // stopping, all written
        // Everything handed off since the last write goes as one transaction: a writer that fell
        // behind catches up at once.
        ChangeSet changes = std::move(incoming_);
        // A moved-from map is only guaranteed to be valid, not empty.
        incoming_.clear();
        retry_ = false;
        busy_ = true;
        // The disk work runs unlocked, so HandOff can queue more meanwhile.
        lock.unlock();
        WriteNext(changes);
        const bool unwritten = !carried_.empty();
        lock.lock();
        written_.merge(changes);
        unwritten_ = unwritten;
        busy_ = false;
        if (incoming_.empty() && !retry_) idle_.notify_all();
    }
    if (!carried_.empty()) {
        Log::Error("Settings store " + file_.string() + ": " + std::to_string(carried_.size()) +
                   " changed settings could not be written before closing");
    }
}

void KeyValueStore::Writer::WriteNext(ChangeSet& changes) {
    if (!carried_.empty()) {
        // Later values win; the merged set is still one transaction.
        MergeLaterWins(carried_, changes);
        changes.swap(carried_);
        // After the swap carried_ holds leftover nodes of replaced values, which Run would
        // otherwise take for unwritten changes.
        carried_.clear();
    }
    // Happens when WaitIdle asks for a round and nothing was carried over.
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

// Writes all of changes or none. The statements are prepared before BEGIN, so a failure there
// leaves no transaction to undo.
bool KeyValueStore::Writer::WriteTransaction(const ChangeSet& changes, SqliteConnection::Failure& failure) {
    sqlite3* db = connection_.Handle();
    Statement upsert(db, kUpsertSql);
    Statement remove(db, kDeleteSql);
    if (!upsert.Ok() || !remove.Ok()) {
        failure = upsert.Ok() ? remove.Failure() : upsert.Failure();
        return false;
    }
    // IMMEDIATE takes the write lock at once, so a database locked by another writer fails here
    // and not halfway through the rows.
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
        // A stepped statement must be reset before it can be bound again; clearing also drops the
        // pointers into this key and value.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_OK) {
            SqliteConnection::Failure ignored;
            // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is
            // then on again and there is nothing to undo. The separate Failure keeps the original
            // message.
            if (!sqlite3_get_autocommit(db)) connection_.Exec("ROLLBACK", ignored);
            return false;
        }
    }
    if (connection_.Exec("COMMIT", failure)) return true;
    SqliteConnection::Failure ignored;
    // A COMMIT refused as busy leaves the transaction open, and the next BEGIN would fail inside
    // it.
    if (!sqlite3_get_autocommit(db)) connection_.Exec("ROLLBACK", ignored);
    return false;
}

}  // namespace platform
