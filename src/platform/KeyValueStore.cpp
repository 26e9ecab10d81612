/*
 * Keeps the settings in memory and saves changes to an SQLite file through a writer object. Open
 * checks and loads the file, moves a damaged one aside, and falls back to reading alone when it
 * cannot write. Setters change values_ at once, for readers, and record the same change in
 * pending_, which Commit hands to the writer. Without a writer the store still works from memory,
 * and pending_ gathers changes until a later Open succeeds.
 */
#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "platform/KeyValueStoreRows.h"
#include "platform/KeyValueStoreWriter.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Run on each writable open; IF NOT EXISTS leaves a table that is already there as it is. With
// WAL, synchronous=FULL syncs the log at each commit, so a committed save survives a power cut.
constexpr const char* kSetupSql =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT)";

// The damaged flag decides the file's fate: Open renames a damaged file away, while one that
// merely cannot be opened or written stays where it is.
struct OpenFailure {
    SqliteConnection::Failure sqlite;
    bool damaged = false;  // the file is there but is not a healthy settings database
};

// Codes for a busy file, missing permission or a full disk must stay out of this list: they say
// nothing about the content, and Open would move good settings aside.
bool IsDamageCode(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

// The set-up SQL comes after the integrity and schema checks, so it is not run on a file that
// failed them. Callers may use values only when a connection is returned.
std::optional<SqliteConnection> OpenAndLoad(const std::filesystem::path& file,
                                            std::map<std::string, KeyValueStore::Value>& values,
                                            OpenFailure& failure,
                                            SqliteConnection::Mode mode = SqliteConnection::Mode::ReadWrite) {
    // Open and LoadReadOnly pass one map to several attempts, so rows from a failed attempt must
    // not linger.
    values.clear();
    std::optional<SqliteConnection> db = SqliteConnection::Open(file, failure.sqlite, mode);
    if (!db) {
        failure.damaged = IsDamageCode(failure.sqlite.code);
        return std::nullopt;
    }
    // SQLite quietly opens a write-protected file read-only; every save would then fail.
    if (mode == SqliteConnection::Mode::ReadWrite && sqlite3_db_readonly(db->Handle(), "main") == 1) {
        // damaged stays false, which sends Open to the read-only fallback instead of moving the
        // file aside.
        failure.sqlite = {SQLITE_READONLY, "the file is write-protected"};
        return std::nullopt;
    }
    std::vector<std::string> check;
    if (!db->Exec("PRAGMA integrity_check", failure.sqlite, &check)) {
        failure.damaged = IsDamageCode(failure.sqlite.code);
        return std::nullopt;
    }
    // A healthy file answers with the single row "ok"; otherwise the rows describe problems, and
    // the first goes into the message.
    if (check.empty() || check.front() != "ok") {
        failure.sqlite = {SQLITE_CORRUPT,
                          "integrity check: " + (check.empty() ? std::string("no answer") : check.front())};
        failure.damaged = true;
        return std::nullopt;
    }
    // A "prefs" table of another shape is no settings store of ours: every save to it would fail.
    bool present = false;
    std::string problem;
    if (!SettingsRows::CheckSchema(*db, present, problem)) {
        failure.sqlite = {SQLITE_FORMAT, "not a settings store: " + problem};
        failure.damaged = true;
        return std::nullopt;
    }
    if (mode == SqliteConnection::Mode::ReadWrite && !db->Exec(kSetupSql, failure.sqlite)) {
        failure.damaged = IsDamageCode(failure.sqlite.code);
        return std::nullopt;
    }
    // A file without the table has nothing to load in the read-only modes and succeeds with no
    // values. In ReadWrite mode the set-up above has already made the table.
    if ((present || mode == SqliteConnection::Mode::ReadWrite) &&
        !SettingsRows::Load(*db, values, file.string(), failure.sqlite)) {
        // A plain SQLITE_ERROR counts as damage only at this step, once the schema check has
        // passed.
        failure.damaged = IsDamageCode(failure.sqlite.code) || failure.sqlite.code == SQLITE_ERROR;
        return std::nullopt;
    }
    return db;
}

// Reads a store that cannot be opened for writing (read-only folder, full disk); false when even
// reading fails. A read-only folder cannot hold the journal's shared-memory file, so the file is then
// read as immutable.
bool LoadReadOnly(const std::filesystem::path& file, std::map<std::string, KeyValueStore::Value>& values) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // Immutable is the second choice because SQLite then skips locking and change detection.
    for (auto mode : {SqliteConnection::Mode::ReadOnly, SqliteConnection::Mode::Immutable}) {
        OpenFailure failure;
        if (OpenAndLoad(file, values, failure, mode)) return true;
        if (failure.damaged) return false;
    }
    return false;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as a name in use.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

// Renames the database and its journal files aside, keeping them together under one new name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The prefix takes 9 characters, date and time 15 and the closing null 1: 25 of the 32 bytes.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%d-%H%M%S", &local);
    std::filesystem::path target = WithSuffix(file, stamp);
    // A rename would silently replace an existing file, so the new name must be free for the
    // database and both journals. A second damaged file within the same second gets "-2", the next
    // "-3".
    for (int n = 2;
         Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm")); ++n)
        target = WithSuffix(file, stamp + ("-" + std::to_string(n)));
    std::error_code ec;
    // The database goes first: if this fails, nothing has moved and the set is still together.
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // Journals left behind would lie beside the fresh database under the very names SQLite looks
    // for.
    for (const char* journal : {"-wal", "-shm"}) {
        if (Exists(WithSuffix(file, journal)))
            std::filesystem::rename(WithSuffix(file, journal), WithSuffix(target, journal), ec);
    }
    return target;
}

}  // namespace

KeyValueStore& KeyValueStore::Instance() {
    static KeyValueStore store;
    return store;
}

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
    Close();
}

// True only when a writer is in place. After false the store is still usable from memory, with the
// saved values loaded if the file could at least be read.
bool KeyValueStore::Open(const std::filesystem::path& file) {
    // Sends pending changes to the old file and empties pending_, so they are not merged into the
    // new one.
    if (writer_) Close();
    std::map<std::string, Value> loaded;
    OpenFailure failure;
    std::optional<SqliteConnection> db = OpenAndLoad(file, loaded, failure);
    if (!db && failure.damaged) {
        std::string moveError;
        std::optional<std::filesystem::path> aside = MoveAside(file, moveError);
        if (!aside) {
            Log::Error("Settings store " + file.string() + " is damaged (" + failure.sqlite.message +
                       ") and could not be moved aside (" + moveError + "); settings stay in memory only");
            return false;
        }
        OpenFailure fresh;
        db = OpenAndLoad(file, loaded, fresh);
        if (!db) {
            Log::Error("Settings store " + file.string() + " was damaged (" + failure.sqlite.message +
                       "), moved aside to " + aside->string() + ", but a fresh one cannot be made (" +
                       fresh.sqlite.message + ")");
            return false;
        }
        Log::Error("Settings store " + file.string() + " was damaged (" + failure.sqlite.message +
                   "); kept it as " + aside->string() + " and started a fresh one");
    } else if (!db) {
        if (LoadReadOnly(file, loaded)) {
            Log::Error("Settings store " + file.string() + " cannot be written (" + failure.sqlite.message +
                       "); read " + std::to_string(loaded.size()) +
                       " saved settings, changes stay in memory only");
            KeepChangesOver(loaded);
            return false;
        }
        Log::Error("Cannot open settings store " + file.string() + " (" + failure.sqlite.message +
                   "); settings stay in memory only");
        return false;
    }
    KeepChangesOver(loaded);
    writer_ = std::make_unique<Writer>(std::move(*db), file);
    return true;
}

void KeyValueStore::KeepChangesOver(std::map<std::string, Value>& loaded) {
    // Changes made before the store opened win over the disk and are written at the next Commit.
    for (const auto& [key, value] : pending_) {
        // An entry without a value is a deletion. With a=1 and b=2 on disk, and a deleted and b=5
        // pending, the result is b=5 alone. pending_ is left as it is, since Commit still has to
        // write it.
        if (value) {
            loaded[key] = *value;
        } else {
            loaded.erase(key);
        }
    }
    values_ = std::move(loaded);
}

bool KeyValueStore::IsOpen() const {
    return writer_ != nullptr;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Nothing is converted: a key that holds the text "5" gives the default here.
    const auto* number = std::get_if<int32_t>(&it->second);
    return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

// Holds one entry per key, so three SetInt calls on a key before a Commit leave only the last
// value to write. A recycled node may still carry an old value, so the caller must assign to the
// slot.
std::optional<KeyValueStore::Value>& KeyValueStore::PendingSlot(const std::string& key) {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    // The same key's node keeps a text's capacity; any other node still saves the node itself.
    auto node = spare_.extract(key);
    if (!node && !spare_.empty()) {
        node = spare_.extract(spare_.begin());
        // A key may be changed only while its node is outside the map; the insert below then puts
        // it in its sorted place.
        node.key() = key;
    }
    if (!node) return pending_[key];
    return pending_.insert(std::move(node)).position->second;
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
    values_[key] = value;
    PendingSlot(key) = value;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    PendingSlot(key) = value;  // assigned in place when the slot held text
}

void KeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    // Recorded even when values_ lacks the key: before Open, the file may hold it, and this entry
    // is what removes it.
    PendingSlot(key) = std::nullopt;
}

void KeyValueStore::Commit() {
    // Without a writer pending_ is kept, not dropped, so a later Open can still save it.
    if (!writer_ || pending_.empty()) return;
    writer_->HandOff(pending_, spare_);
    spare_.merge(pending_);  // keys the writer still had queued: their values went, the nodes stay
    // merge leaves behind entries whose key spare_ already has; they must go too, or the next
    // Commit would hand them over again.
    pending_.clear();
}

bool KeyValueStore::WaitIdle() {
    return writer_ && writer_->WaitIdle();
}

void KeyValueStore::Close() {
    // Must come before the reset, as Commit does nothing without a writer. The values stay
    // readable after closing.
    Commit();
    writer_.reset();  // writes what is queued, then joins
}

std::vector<std::pair<std::string, KeyValueStore::Value>> KeyValueStore::All() const {
    // A copy in key order that includes changes not yet committed.
    return {values_.begin(), values_.end()};
}

}  // namespace platform
