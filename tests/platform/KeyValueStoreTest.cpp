#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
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
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, ival, sval FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        sqlite3_column_bytes(stmt, 0));
        if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
            rows[key] = "i:" + std::to_string(sqlite3_column_int64(stmt, 1));
        } else {
            rows[key] = "s:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                           sqlite3_column_bytes(stmt, 2));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

void ExecRaw(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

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
    std::sort(expected.begin(), expected.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(reopened.All(), expected);
    // Typed reads: the other type answers the default.
    EXPECT_EQ(reopened.GetInt("HEXA_BEST_SCORE", 0), 1230);
    EXPECT_EQ(reopened.GetString("HEXA_BEST_SCORE", "d"), "d");
    EXPECT_EQ(reopened.GetInt("lge", 7), 7);
    EXPECT_EQ(reopened.GetString("lge"), "Japanese");
    EXPECT_EQ(reopened.GetInt("absent", 6), 6);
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
    store.WaitIdle();
    EXPECT_EQ(ReadFromDisk(file),
              (std::map<std::string, std::string>{{"gone", "i:1"}, {"kept", "s:v"}, {"retyped", "i:1"}}));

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

TEST(KeyValueStore, EachHandOffIsOneTransaction) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    constexpr int kKeys = 40;
    constexpr int kCommits = 150;
    std::atomic<bool> done{false};
    std::atomic<int> reads{0}, torn{0};
    // A reader on its own connection must never see half of a hand-off.
    std::thread reader([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_busy_timeout(db, 1000);
        while (!done) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) continue;
            std::set<int64_t> seen;
            int rows = 0;
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                seen.insert(sqlite3_column_int64(stmt, 0));
                ++rows;
            }
            sqlite3_finalize(stmt);
            if (rows > 0) {
                ++reads;
                if (rows != kKeys || seen.size() != 1) ++torn;
            }
        }
        sqlite3_close(db);
    });
    for (int c = 0; c < kCommits; ++c) {
        for (int k = 0; k < kKeys; ++k) store.SetInt("k" + std::to_string(k), c);
        store.Commit();
        if (c % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    store.WaitIdle();
    done = true;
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
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << garbage;
        }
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
            EXPECT_TRUE(std::regex_match(copy.filename().string(),
                                         std::regex(R"(prefs\.db\.damaged-\d{8}-\d{6}(-\d+)?)")))
                << copy;
            std::ifstream in(copy, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
        }
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(copies.back().string()), std::string::npos) << line;

        store.SetInt("coins", 10 + round);
        store.Close();
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.Open(file));
        EXPECT_EQ(reopened.GetInt("coins", 0), 10 + round);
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
        {"empty header page",
         [](const std::filesystem::path& file) {
             ExecRaw(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, ival INTEGER, sval TEXT);");
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f << std::string(100, '\0');
         }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        auto file = dir / "prefs.db";
        c.damage(file);
        LogRecorder log;
        KeyValueStore store;
        EXPECT_TRUE(store.Open(file)) << c.name;
        EXPECT_TRUE(store.All().empty()) << c.name;
        EXPECT_EQ(log.Errors(), 1) << c.name;
        EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u) << c.name;
    }
}

TEST(KeyValueStore, UnreadableRowsAreSkippedWithOneLineEach) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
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
    EXPECT_FALSE(store.Open(dir / "no" / "such" / "prefs.db"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(log.Errors(), 1);
    store.SetInt("memoryOnly", 1);  // still usable as a cache
    EXPECT_EQ(store.GetInt("memoryOnly", 0), 1);
}

TEST(KeyValueStore, CommittedDataSurvivesSigkill) {
    ScratchDir dir;
    auto file = dir / "prefs.db";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store;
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
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

}  // namespace
}  // namespace platform
