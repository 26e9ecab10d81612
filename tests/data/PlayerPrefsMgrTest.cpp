/*
 * Runs the static preference cache against a real database in a temporary directory. A write is
 * visible in the cache at once and stays pending until Update finds it due, or until FlushNow,
 * focus loss or quit pushes it to the store. Frame drives the clock that decides when it is due.
 * Reopen closes the store and clears the cache, so what is read afterwards comes from disk.
 */
#include "data/PlayerPrefsMgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace game {
namespace {

class PlayerPrefsMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // database. Anything left under the same id is removed first.
        dir_ = std::filesystem::temp_directory_path() / ("prefs-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Reopen();
        platform::Time::Reset();
        frameSec_ = 0;
        platform::Time::BeginFrame(0, 0);
    }
    void TearDown() override {
        // The store is closed before its directory is deleted, since the database file lies in
        // there.
        platform::KeyValueStore::Instance().Close();
        PlayerPrefsMgr::ResetForTests();
        std::filesystem::remove_all(dir_);
    }
    // A fresh process on the same database.
    void Reopen() {
        auto& store = platform::KeyValueStore::Instance();
        store.Close();
        PlayerPrefsMgr::ResetForTests();
        store.Open(dir_ / "prefs.db");
    }
    void Frame(double seconds) {
        frameSec_ += seconds;
        // The clock moves before Update, so Update already sees the new time.
        platform::Time::BeginFrame(frameSec_, frameSec_);
        prefs_.Update();
    }
    // Counts keys with a pending write, not the number of writes made to them.
    int PendingCount() {
        int n = 0;
        PlayerPrefsMgr::VisitPending([&](const std::string&, const int*, const std::string*) { ++n; });
        return n;
    }

    std::filesystem::path dir_;
    double frameSec_ = 0;
    PlayerPrefsMgr prefs_;
};

TEST_F(PlayerPrefsMgrTest, FirstDefaultIsCachedAndWritesAreVisibleAtOnce) {
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Absent", 6), 6);
    // The default of the first read was cached as the value, so the 0 passed here is ignored.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Absent", 0), 6);
    EXPECT_EQ(PlayerPrefsMgr::GetString("NoText"), "");
    PlayerPrefsMgr::SetInt("Coins", 40);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Coins", 0), 40);
    // The write is still only pending, so the store does not know the key yet.
    EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("Coins"));
}

TEST_F(PlayerPrefsMgrTest, BurstOfWritesReachesTheStoreOnceWithTheLastValueAfterASecond) {
    for (int i = 1; i <= 10; ++i) PlayerPrefsMgr::SetInt("Coins", i * 10);
    EXPECT_EQ(PendingCount(), 1);
    // 59 frames come to about 0.983 seconds, just short of the delay. Two more follow because
    // sixty rounded steps of 1/60 may add up to slightly less than one second.
    for (int i = 0; i < 59; ++i) Frame(1.0 / 60);
    EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("Coins"));
    Frame(1.0 / 60);
    Frame(1.0 / 60);
    EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("Coins", 0), 100);
    EXPECT_EQ(PendingCount(), 0);
    Reopen();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Coins", 0), 100);
}

TEST_F(PlayerPrefsMgrTest, FlushSoonWritesInTheNextFrame) {
    // With the flag set, a single frame of about 17 milliseconds is enough instead of a full
    // second.
    PlayerPrefsMgr::SetString("lge", "Korean", true);
    Frame(1.0 / 60);
    EXPECT_EQ(platform::KeyValueStore::Instance().GetString("lge"), "Korean");
}

TEST_F(PlayerPrefsMgrTest, QuitAndFocusLossHandEverythingToDisk) {
    PlayerPrefsMgr::SetInt("Coins", 7);
    // No frame runs between the write and the check, so losing focus must flush by itself.
    prefs_.OnApplicationFocus(false);
    EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("Coins", 0), 7);
    PlayerPrefsMgr::SetInt("Coins", 8);
    // Quotes and SQL text have to come back from disk character for character.
    PlayerPrefsMgr::SetString("Name", "it's \"quoted\"; DROP TABLE prefs;");
    prefs_.OnApplicationQuit();
    Reopen();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Coins", 0), 8);
    EXPECT_EQ(PlayerPrefsMgr::GetString("Name"), "it's \"quoted\"; DROP TABLE prefs;");
}

TEST_F(PlayerPrefsMgrTest, DeleteKeyDropsTheStringButNotTheCachedInt) {
    // Cached in both caches; the key's one value is the int (a later string would replace it).
    PlayerPrefsMgr::SetInt("Both", 3);
    PlayerPrefsMgr::FlushNow();
    EXPECT_EQ(PlayerPrefsMgr::GetString("Both"), "");
    PlayerPrefsMgr::DeleteKey("Both");
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Both", 0), 3);
    EXPECT_EQ(PlayerPrefsMgr::GetString("Both"), "");
}

TEST_F(PlayerPrefsMgrTest, DeletedKeyIsNotBroughtBackByAPendingWrite) {
    PlayerPrefsMgr::SetString("Board", "1,2,3");
    // Deleting must also drop the pending write, or the flush on the next line would store the
    // board again.
    PlayerPrefsMgr::DeleteKey("Board");
    PlayerPrefsMgr::FlushNow();
    Reopen();
    EXPECT_EQ(PlayerPrefsMgr::GetString("Board"), "");
    EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("Board"));
}

TEST_F(PlayerPrefsMgrTest, TheLastWriteOfAKeyWinsWhateverItsType) {
    struct Case {
        const char* name;
        bool textLast;
    };
    for (const Case& c : {Case{"text then int", false}, Case{"int then text", true}}) {
        SCOPED_TRACE(c.name);
        // A saved value of the other type is on disk too: the cache must not fall back to it.
        platform::KeyValueStore::Instance().SetString("Key", "saved");
        platform::KeyValueStore::Instance().Commit();
        if (c.textLast) {
            PlayerPrefsMgr::SetInt("Key", 5);
            PlayerPrefsMgr::SetString("Key", "text");
        } else {
            PlayerPrefsMgr::SetString("Key", "text");
            PlayerPrefsMgr::SetInt("Key", 5);
        }
        // The default -1 stands for "no int here", which a stored 5 cannot be confused with. After
        // an int write the string reads as empty, not as "saved".
        EXPECT_EQ(PlayerPrefsMgr::GetInt("Key", -1), c.textLast ? -1 : 5);
        EXPECT_EQ(PlayerPrefsMgr::GetString("Key"), c.textLast ? "text" : "");
        int pending = 0;
        PlayerPrefsMgr::VisitPending([&](const std::string& key, const int* i, const std::string* s) {
            ++pending;
            EXPECT_EQ(key, "Key");
            // Just one of the two pointers is set, and it tells the type of the pending value.
            EXPECT_EQ(i != nullptr, !c.textLast);
            EXPECT_EQ(s != nullptr, c.textLast);
        });
        EXPECT_EQ(pending, 1);
        PlayerPrefsMgr::FlushNow();
        Reopen();
        EXPECT_EQ(PlayerPrefsMgr::GetInt("Key", -1), c.textLast ? -1 : 5);
        EXPECT_EQ(PlayerPrefsMgr::GetString("Key"), c.textLast ? "text" : "");
        // Clears both the disk and the cache, so the second case does not start with the result of
        // the first.
        platform::KeyValueStore::Instance().DeleteKey("Key");
        Reopen();
    }
}

}  // namespace
}  // namespace game
