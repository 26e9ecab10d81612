/*
 * Drives a persistent key-value store through its public calls and compares what it reports with
 * what SQLite finds in the file. The usual path is to change keys, Commit, WaitIdle, then read the
 * prefs table over a separate connection, so a fault in the store's own reading cannot hide a
 * fault in its writing. Other tests first damage or alter the file with raw SQL and check what
 * Open or the next save makes of it. Saving runs on a writer thread, so final disk checks come
 * after WaitIdle or Close, and that thread's log lines are counted after DeliverQueuedLogLines.
 * Where a kill or lost file permissions are needed, a forked child runs the store and the parent
 * judges the outcome.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include "PlatformTestSupport.h"
#include "platform/KeyValueStore.h"
#include "platform/LogDelivery.h"

namespace platform {
namespace {

using test::LogRecorder;
using test::ScratchDir;
using Value = KeyValueStore::Value;

// What another process would find in the file: key -> "i:<n>" or "s:<text>".
std::map<std::string, std::string> ReadFromDisk(const std::filesystem::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Read-only without the create flag: a missing file is reported as a failure instead of being
    // made here. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value; if the prepare fails, stmt stays null, the loop is skipped and the map comes back
    // empty.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        // The explicit byte count keeps keys with a NUL inside whole; building from the pointer
        // alone would stop at the first NUL.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        sqlite3_column_bytes(stmt, 0));
        // The integer column decides the kind: (coins, 9, NULL) becomes "i:9", and a row without
        // an integer is read from sval. A stale ival left beside new text would therefore show up
        // as "i:".
        if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
            rows[key] = "i:" + std::to_string(sqlite3_column_int64(stmt, 1));
        } else {
            rows[key] = "s:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                           sqlite3_column_bytes(stmt, 2));
        }
    }
    // Finalize comes first because sqlite3_close refuses to close a connection that still has a
    // live statement. A null stmt is harmless here.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Runs one or more SQL statements over a connection of its own, creating the file if it is absent,
// which the damage cases rely on. A failed ASSERT leaves this function but not the calling test.
void ExecRaw(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Lists the set-aside copies in path order. A name that is a prefix of another sorts first, so a
// copy with an added "-1" follows the one with the same time stamp and back() is the newest.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(KeyValueStore, ValuesAndAwkwardKeysSurviveReopen) {
    ScratchDir dir;
    // Covers the int32 limits, quotes and SQL text that would do harm if pasted into a statement,
    // non-ASCII text and the empty key. The lengths 7 and 9 are given so that the strings run past
    // their embedded NUL: 3 + 1 + 3 and 3 + 1 + 5 bytes.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"HEXA_BEST_SCORE", int32_t{1230}},
        {"_SignDay", int32_t{-1}},
        {"min", std::numeric_limits<int32_t>::min()},
        {"max", std::numeric_limits<int32_t>::max()},
        {"lge", std::string("Japanese")},
        {"empty", std::string()},
        {"it's \"quoted\"", std::string("a'b\"c")},
        {"a;b; DROP TABLE prefs;--", std::string("x'); DELETE FROM prefs;--")},
        {"HEXA_TODY_BEST_SCORE_2024", std::string("日本語 🎲 العربية")},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"", int32_t{5}},
    };
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(dir / "prefs.db"));
        for (const auto& [key, value] : cases) {
            if (const auto* n = std::get_if<int32_t>(&value)) {
                store.SetInt(key, *n);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
        store.Commit();
        store.Close();
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(dir / "prefs.db"));
    std::vector<std::pair<std::string, Value>> expected = cases;
    // All() is expected in ascending key order, so the list is sorted the same way. Comparing
    // whole vectors also catches extra, missing or duplicated entries.
    std::sort(expected.begin(), expected.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(reopened.All(), expected);
    // Typed reads: the other type answers the default.
    EXPECT_EQ(reopened.GetInt("HEXA_BEST_SCORE", 0), 1230);
    EXPECT_EQ(reopened.GetString("HEXA_BEST_SCORE", "d"), "d");
    EXPECT_EQ(reopened.GetInt("lge", 7), 7);
    EXPECT_EQ(reopened.GetString("lge"), "Japanese");
    EXPECT_EQ(reopened.GetInt("absent", 6), 6);
    // A stored empty string still counts as a present key.
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_FALSE(reopened.HasKey("absent"));
}

TEST(KeyValueStore, DeletesAndOverwritesReachDiskWithTheLastState) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("gone", 1);
    store.SetInt("retyped", 1);
    store.SetString("kept", "v");
    store.Commit();
    // Commit only hands the changes over; without this wait the file could be read before the
    // writer has finished.
    store.WaitIdle();
    EXPECT_EQ(ReadFromDisk(file),
              (std::map<std::string, std::string>{{"gone", "i:1"}, {"kept", "s:v"}, {"retyped", "i:1"}}));

    // The second batch mixes the orders that matter within one hand-off: deleting a saved key,
    // changing a key's type, setting then deleting, and deleting then setting. The last call for a
    // key must win, and "kept", which is not touched, must stay.
    store.DeleteKey("gone");
    store.SetString("retyped", "now text");
    store.SetInt("setThenDeleted", 3);
    store.DeleteKey("setThenDeleted");
    store.DeleteKey("deletedThenSet");
    store.SetInt("deletedThenSet", 4);
    for (int i = 0; i < 10; ++i) store.SetInt("burst", i);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("burst", -1), 9);  // memory at once
    store.Commit();
    store.WaitIdle();
    EXPECT_EQ(ReadFromDisk(file),
              (std::map<std::string, std::string>{
                  {"burst", "i:9"}, {"deletedThenSet", "i:4"}, {"kept", "s:v"}, {"retyped", "s:now text"}}));
}

// Written changes hand their nodes back for later changes, of any key and kind; commits come with
// and without waiting for the writer, as the game's once-a-second flush does.
TEST(KeyValueStore, ReusedChangeNodesKeepEveryKeysLastState) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    std::map<std::string, std::string> expected;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        // The fixed seed gives the same sequence of changes on each run, so a failure can be
        // repeated.
        std::mt19937 random(7);
        for (int round = 0; round < 400; ++round) {
            // The key range grows with the rounds: 3 + round / 10 gives key0 to key2 at first and
            // key0 to key41 by round 399. Few keys early on mean many repeats within a batch.
            for (int change = 0; change < 6; ++change) {
                // New keys keep coming, so nodes of other keys are taken too.
                const std::string key = "key" + std::to_string(random() % (3 + round / 10));
                switch (random() % 3) {
                    case 0: {
                        const int v = static_cast<int>(random() % 1000);
                        store.SetInt(key, v);
                        expected[key] = "i:" + std::to_string(v);
                        break;
                    }
                    case 1: {
                        // Lengths on both sides of a string's own buffer.
                        const std::string v(random() % 40, static_cast<char>('a' + random() % 26));
                        store.SetString(key, v);
                        expected[key] = "s:" + v;
                        break;
                    }
                    default:
                        store.DeleteKey(key);
                        expected.erase(key);
                }
            }
            store.Commit();
            // About one commit in four is waited for. After the others, new changes arrive while
            // the writer may still be busy with the previous ones.
            if (random() % 4 == 0) store.WaitIdle();
        }
        store.WaitIdle();
        EXPECT_EQ(ReadFromDisk(file), expected);
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(file));
    for (const auto& [key, value] : reopened.All()) {
        const std::string text = std::holds_alternative<int32_t>(value)
                                     ? "i:" + std::to_string(std::get<int32_t>(value))
                                     : "s:" + std::get<std::string>(value);
        // For a key that should not exist, expected[key] inserts an empty string, which cannot
        // match text starting with "i:" or "s:", so the check fails. The size comparison after the
        // loop catches keys that went missing.
        EXPECT_EQ(text, expected[key]) << key;
    }
    EXPECT_EQ(reopened.All().size(), expected.size());
}

TEST(KeyValueStore, EachHandOffIsOneTransaction) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    constexpr int kKeys = 40;
    constexpr int kCommits = 150;
    // Shared between the test thread and the reader, hence atomic. The counters are checked after
    // the join, when the reader can no longer change them.
    std::atomic<bool> done{false};
    std::atomic<int> reads{0}, torn{0};
    // A reader on its own connection must never see half of a hand-off.
    std::thread reader([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        // Lets the reader wait up to a second for a lock instead of failing at once.
        sqlite3_busy_timeout(db, 1000);
        while (!done) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) continue;
            std::set<int64_t> seen;
            int rows = 0;
            // One SELECT sees one snapshot of the database, so whatever mix of values it returns
            // was really visible at a single moment.
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                seen.insert(sqlite3_column_int64(stmt, 0));
                ++rows;
            }
            sqlite3_finalize(stmt);
            if (rows > 0) {
                ++reads;
                // Each commit sets all 40 keys to the same number, so a whole hand-off reads as 40
                // rows with one distinct value. Forty rows holding both 6 and 7, or just 25 rows,
                // would be torn. An empty table is not counted, since the reader may start before
                // the first commit lands.
                if (rows != kKeys || seen.size() != 1) ++torn;
            }
        }
        sqlite3_close(db);
    });
    for (int c = 0; c < kCommits; ++c) {
        for (int k = 0; k < kKeys; ++k) store.SetInt("k" + std::to_string(k), c);
        store.Commit();
        // Short pauses at commits 0, 10, 20 and so on give the reader a chance to run between
        // writes.
        if (c % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    store.WaitIdle();
    done = true;
    // The reader uses this function's locals, so it has to end before they go out of scope;
    // destroying a joinable std::thread would also terminate the process.
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(ReadFromDisk(file).at("k17"), "i:" + std::to_string(kCommits - 1));
}

TEST(KeyValueStore, GarbageFileIsKeptAsideAndAFreshStoreStarts) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    const std::string garbage(5000, '\x5a');
    for (int round = 0; round < 2; ++round) {  // twice within a second: the second copy needs its own name
        {
            // The inner scope closes the stream, so the bytes are in the file before the store
            // opens it.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << garbage;
        }
        // A new recorder per round, so the expected count is one error each time, not a running
        // total.
        LogRecorder log;
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        EXPECT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.All().empty());
        ASSERT_EQ(log.Errors(), 1);
        const std::string& line = log.lines().front().second;
        auto copies = DamagedCopies(dir.path());
        ASSERT_EQ(copies.size(), static_cast<size_t>(round + 1));
        for (const auto& copy : copies) {
            // The name carries a stamp of eight and six digits, with an optional number for when
            // that name is already taken.
            EXPECT_TRUE(std::regex_match(copy.filename().string(),
                                         std::regex(R"(prefs\.db\.damaged-\d{8}-\d{6}(-\d+)?)")))
                << copy;
            std::ifstream in(copy, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
        }
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(copies.back().string()), std::string::npos) << line;

        store.SetInt("coins", 10 + round);
        // There is no Commit before this: Close itself has to write the pending change, as the
        // reopened store then shows.
        store.Close();
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.Open(file));
        EXPECT_EQ(reopened.GetInt("coins", 0), 10 + round);
        // Still one error: opening the replacement file must not be reported as damage again.
        EXPECT_EQ(log.Errors(), 1);
    }
}

TEST(KeyValueStore, OtherKindsOfDamageAreKeptAsideToo) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"truncated",
         [](const std::filesystem::path& file) {
             {
                 // 3000 values of 120 bytes fill many pages, so cutting the file in half loses
                 // data pages while its start still looks like a database. The store is closed
                 // first so that its content is in the main file when that is cut.
                 KeyValueStore store;
                 ASSERT_TRUE(store.Open(file));
                 for (int i = 0; i < 3000; ++i)
                     store.SetString("key" + std::to_string(i), std::string(120, 'v'));
                 store.Close();
             }
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"foreign table",
         [](const std::filesystem::path& file) { ExecRaw(file, "CREATE TABLE prefs(a, b);"); }},
        // The right columns in the wrong shape: every save to them would fail.
        {"no primary key",
         [](const std::filesystem::path& file) {
             ExecRaw(file,
                     "CREATE TABLE prefs(key TEXT, ival INTEGER, sval TEXT); INSERT INTO prefs VALUES('a', "
                     "1, NULL);");
         }},
        {"extra NOT NULL column",
         [](const std::filesystem::path& file) {
             // An insert that leaves out note would be refused, although the three expected
             // columns are all there.
             ExecRaw(
                 file,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT, note TEXT NOT NULL);");
         }},
        {"NOT NULL value column",
         [](const std::filesystem::path& file) {
             // Text values are stored without an integer, so this table could take numbers but no
             // strings.
             ExecRaw(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER NOT NULL, sval TEXT);");
         }},
        {"keys without case",
         [](const std::filesystem::path& file) {
             // With NOCASE, "Coins" and "coins" would collide in one row, while the store treats
             // keys as distinct by their bytes.
             ExecRaw(file,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, ival INTEGER, sval TEXT);");
         }},
        {"unique values",
         [](const std::filesystem::path& file) {
             // Two keys could not hold the same number here.
             ExecRaw(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER UNIQUE, sval TEXT);");
         }},
        {"a trigger",
         [](const std::filesystem::path& file) {
             // The columns are right; it is the trigger that makes inserts fail, so looking at the
             // columns alone would not reveal it.
             ExecRaw(file,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT);"
                     "CREATE TRIGGER t BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
         }},
        {"a view",
         [](const std::filesystem::path& file) {
             // A view answers the same SELECT as a table, but SQLite refuses inserts into it
             // unless an INSTEAD OF trigger handles them.
             ExecRaw(file, "CREATE TABLE t(key, ival, sval); CREATE VIEW prefs AS SELECT * FROM t;");
         }},
        {"empty header page",
         [](const std::filesystem::path& file) {
             ExecRaw(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT);");
             // Opening for both reading and writing keeps the existing content; out alone would
             // truncate the file. Just the first 100 bytes, SQLite's database header, are zeroed
             // and the pages behind them stay.
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f << std::string(100, '\0');
         }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        auto file = dir / "prefs.db";
        // Runs before the recorder exists, so lines logged while preparing the file do not add to
        // the one error expected from Open.
        c.damage(file);
        LogRecorder log;
        KeyValueStore store;
        EXPECT_TRUE(store.Open(file)) << c.name;
        EXPECT_TRUE(store.All().empty()) << c.name;
        EXPECT_EQ(log.Errors(), 1) << c.name;
        EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u) << c.name;
        // The fresh store saves.
        store.SetInt("coins", 9);
        store.Commit();
        // The result matters here: true means the save went through, which a table kept in the
        // wrong shape would have prevented.
        EXPECT_TRUE(store.WaitIdle()) << c.name;
        store.Close();
        EXPECT_EQ(ReadFromDisk(file), (std::map<std::string, std::string>{{"coins", "i:9"}})) << c.name;
    }
}

TEST(KeyValueStore, UnreadableRowsAreSkippedWithOneLineEach) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    // Six rows cannot be a value: both columns set, neither set, a number above the int32 maximum
    // of 2147483647, a fraction, a blob, and a NULL key, which SQLite permits in a TEXT primary
    // key. That leaves "good" and "text", and gives the six errors expected below.
    ExecRaw(file,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT);"
            "INSERT INTO prefs VALUES('both', 1, 'x'), ('neither', NULL, NULL), ('huge', 5000000000, NULL),"
            "('real', 1.5, NULL), ('blob', NULL, x'0102'), (NULL, 3, NULL),"
            "('good', 7, NULL), ('text', NULL, 'hi');");
    LogRecorder log;
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.All(), (std::vector<std::pair<std::string, Value>>{{"good", int32_t{7}},
                                                                       {"text", std::string("hi")}}));
    EXPECT_EQ(log.Errors(), 6);
    // Bad rows in a table of the right shape are not treated as file damage, so the file stays
    // where it is.
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    // Rewriting a skipped key repairs its row.
    store.SetInt("both", 2);
    store.Close();
    EXPECT_EQ(ReadFromDisk(file).at("both"), "i:2");
}

TEST(KeyValueStore, FailedTransactionIsRolledBackAndRetriedWithTheNextCommit) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    // Added after Open, so the store has already accepted the table. The trigger rejects one key,
    // which must take "alongside" down with it because both are in the same transaction.
    ExecRaw(file,
            "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'blocked' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    LogRecorder log;
    store.SetInt("alongside", 1);
    store.SetInt("blocked", 2);
    store.Commit();
    store.WaitIdle();
    EXPECT_TRUE(ReadFromDisk(file).empty());  // nothing of the failed hand-off is visible
    DeliverQueuedLogLines();                  // the writer thread's line reaches subscribers here
    EXPECT_GE(log.Errors(), 1);

    ExecRaw(file, "DROP TRIGGER refuse;");
    // Neither earlier key is set again. Their arrival beside "later" shows that the store held on
    // to the failed changes and sent them with this commit.
    store.SetInt("later", 3);
    store.Commit();
    store.WaitIdle();
    EXPECT_EQ(ReadFromDisk(file), (std::map<std::string, std::string>{
                                      {"alongside", "i:1"}, {"blocked", "i:2"}, {"later", "i:3"}}));
}

TEST(KeyValueStore, ChangesBeforeOpenAreKeptAndWritten) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("old", 1);
        store.SetInt("dropMe", 1);
        store.Close();
    }
    // These changes are made before the store knows the file. Open has to merge: a pending set or
    // delete wins over the row on disk, otherwise dropMe would come back, while untouched rows
    // such as "old" are loaded.
    KeyValueStore store;
    store.SetInt("early", 5);
    store.DeleteKey("dropMe");
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("early", 0), 5);
    EXPECT_EQ(store.GetInt("old", 0), 1);
    EXPECT_FALSE(store.HasKey("dropMe"));
    store.Close();
    EXPECT_EQ(ReadFromDisk(file), (std::map<std::string, std::string>{{"early", "i:5"}, {"old", "i:1"}}));
}

TEST(KeyValueStore, OpenInAMissingFolderFailsWithOneLineAndMovesNothing) {
    ScratchDir dir;
    LogRecorder log;
    KeyValueStore store;
    // SQLite creates a missing file but not missing folders, so this open cannot succeed.
    EXPECT_FALSE(store.Open(dir / "no" / "such" / "prefs.db"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(log.Errors(), 1);
    store.SetInt("memoryOnly", 1);  // still usable as a cache
    EXPECT_EQ(store.GetInt("memoryOnly", 0), 1);
}

TEST(KeyValueStore, CommittedDataSurvivesSigkill) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    // The kill has to hit a process other than the test runner. SIGKILL runs no destructors, so
    // the child's store gets no chance to flush, and the parent finds just what was on disk by
    // then.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store;
        // The child leaves through _exit; returning would carry it on into the test runner as a
        // second copy. The code appears in the parent's failure message.
        if (!store.Open(file)) _exit(3);
        store.SetInt("coins", 4321);
        store.SetString("board", "1,2,3;4");
        store.Commit();
        store.WaitIdle();
        store.SetInt("uncommitted", 1);  // never handed off: may be lost
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("coins", 0), 4321);
    EXPECT_EQ(store.GetString("board"), "1,2,3;4");
    // What a killed process leaves beside the database is normal recovery work for SQLite and must
    // not be taken for damage.
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

TEST(KeyValueStore, AFailedSaveReportsSQLitesOwnMessage) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    // Changed behind the store's back: the upsert cannot even be prepared any more.
    ExecRaw(file, "DROP TABLE prefs; CREATE TABLE prefs(key TEXT, ival INTEGER, sval TEXT);");
    DeliverQueuedLogLines();  // earlier tests' writer lines
    LogRecorder log;
    store.SetInt("coins", 1);
    store.Commit();
    // A false result is how the caller learns that the save failed.
    EXPECT_FALSE(store.WaitIdle());
    DeliverQueuedLogLines();
    ASSERT_EQ(log.Errors(), 1);
    const std::string& line = log.lines().front().second;
    // "ON CONFLICT" comes from SQLite's complaint that no unique constraint matches the upsert.
    // "not an error" is SQLite's text for a success code, which would appear if the message were
    // fetched after the failure state had been cleared.
    EXPECT_NE(line.find("ON CONFLICT"), std::string::npos) << line;
    EXPECT_EQ(line.find("not an error"), std::string::npos) << line;
    // The same failure a second later is not logged again.
    store.SetInt("coins", 2);
    store.Commit();
    store.WaitIdle();
    DeliverQueuedLogLines();
    EXPECT_EQ(log.Errors(), 1);
}

TEST(KeyValueStore, HandOffsQueuedBehindASlowWriteGoAsOneTransaction) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    // "tick" must already have a row, so that later writes to it are updates; the trigger below
    // does not fire on a plain insert.
    store.SetInt("tick", -1);
    ASSERT_TRUE((store.Commit(), store.WaitIdle()));
    // Every transaction that writes "tick" leaves one row in "ticks".
    ExecRaw(file,
            "CREATE TABLE ticks(n INTEGER);"
            "CREATE TRIGGER count_tick AFTER UPDATE ON prefs WHEN NEW.key = 'tick' "
            "BEGIN INSERT INTO ticks VALUES(NEW.ival); END;");
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
    // IMMEDIATE takes the write lock right away, so the store's writer is held up until the COMMIT
    // below while the hand-offs pile up.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    constexpr int kHandOffs = 50;
    for (int c = 0; c < kHandOffs; ++c) {
        store.SetInt("tick", c);
        store.SetInt("k" + std::to_string(c), c);
        store.Commit();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(blocker);
    ASSERT_TRUE(store.WaitIdle());
    auto rows = ReadFromDisk(file);
    // The merged write must keep the newest "tick", 49, and still lose none of the keys set once:
    // k0 to k49 plus "tick" make 51 rows.
    EXPECT_EQ(rows.at("tick"), "i:" + std::to_string(kHandOffs - 1));
    EXPECT_EQ(rows.at("k0"), "i:0");
    EXPECT_EQ(rows.size(), static_cast<size_t>(kHandOffs + 1));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::vector<std::string> ticks;
    // The callback collects one string per row; returning 0 tells SQLite to go on to the next.
    sqlite3_exec(
        db, "SELECT n FROM ticks",
        [](void* out, int, char** v, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(v[0] ? v[0] : "");
            return 0;
        },
        &ticks, nullptr);
    sqlite3_close(db);
    // The hand-off the writer was holding, then everything queued behind it at once.
    EXPECT_LE(ticks.size(), 2u);
    ASSERT_FALSE(ticks.empty());
    // With 50 hand-offs the log may read 0 then 49, or just 49. Fifty entries would mean one
    // transaction per hand-off.
    EXPECT_EQ(ticks.back(), std::to_string(kHandOffs - 1));
}

// A store whose folder the process may not write: what it holds is still read. The child drops its
// privileges over the files (a new user namespace), so the folder's permissions apply even to root.
TEST(KeyValueStore, AStoreInAReadOnlyFolderIsReadAndChangesStayInMemory) {
    struct Case {
        const char* name;
        bool killed;  // the last run was killed: its last transaction is still in the journal
    };
    for (const Case& c : {Case{"closed cleanly", false}, Case{"killed", true}}) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        auto folder = dir / "data";
        std::filesystem::create_directories(folder);
        auto file = folder / "prefs.db";
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The store is written in a child so that the killed case can end without a clean close
        // and leave its journal behind.
        if (writer == 0) {
            KeyValueStore store;
            if (!store.Open(file)) _exit(3);
            store.SetInt("COINS", 250);
            store.SetString("lge", "Japanese");
            store.Commit();
            store.WaitIdle();
            if (c.killed) raise(SIGKILL);
            store.Close();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        // Confirms the setup: a clean close removes the write-ahead log, while a kill leaves it,
        // so the reader really meets both situations.
        EXPECT_EQ(std::filesystem::exists(folder / "prefs.db-wal"), c.killed);
        // As on a read-only mount: neither the folder nor its files take writes.
        using std::filesystem::perms;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::permissions(entry.path(),
                                         perms::owner_read | perms::group_read | perms::others_read);
        // The execute bits stay on the folder because without them the files inside could not be
        // reached at all.
        std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                                 perms::group_exec | perms::others_read | perms::others_exec);
        pid_t reader = fork();
        ASSERT_GE(reader, 0);
        if (reader == 0) {
            // Codes 10 and 11 mean that this machine cannot set up the test, and lead to a skip; 4
            // to 7 name the check that failed. The namespace change is made in the child, so the
            // test process keeps its rights.
            if (getuid() == 0 && unshare(CLONE_NEWUSER) != 0) _exit(10);
            if (access(folder.c_str(), W_OK) == 0) _exit(11);  // still allowed to write: no test
            LogRecorder log;
            KeyValueStore store;
            if (store.Open(file)) _exit(4);  // not writable, so not open for writing
            if (store.GetInt("COINS", 0) != 250 || store.GetString("lge") != "Japanese") _exit(5);
            // One error is expected, and it has to tell that changes stay in memory.
            if (log.Errors() != 1 || log.lines().front().second.find("memory") == std::string::npos) _exit(6);
            store.SetInt("COINS", 300);  // kept in memory for the run
            // The new value is readable at once, but WaitIdle must answer false because it cannot
            // reach the disk.
            if (store.GetInt("COINS", 0) != 300 || store.WaitIdle()) _exit(7);
            _exit(0);
        }
        ASSERT_EQ(waitpid(reader, &status, 0), reader);
        // Owner rights come back before the next assertion can leave the test, so that the
        // folder's entries can be deleted again.
        std::filesystem::permissions(folder, perms::owner_all, std::filesystem::perm_options::add);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 10 || WEXITSTATUS(status) == 11)
            GTEST_SKIP() << "cannot drop write access here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "reader check " << WEXITSTATUS(status) << " failed";
        EXPECT_TRUE(DamagedCopies(folder).empty());
    }
}

}  // namespace
}  // namespace platform
