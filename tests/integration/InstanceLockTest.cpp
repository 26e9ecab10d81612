// Two copies of the game on one data folder would each write their own in-memory store over the
// other's: the second copy refuses to start, touches nothing, and a killed first copy leaves no lock.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::GameProcess;
using testing_support::RunGame;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir) {
    return {"--headless", "--data-dir", dir.string(), "--seed", "3", "--script", "-"};
}

// Every file of the folder: its size and a hash of its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string content = bytes.str();
        files[std::filesystem::relative(entry.path(), dir).string()] =
            std::to_string(content.size()) + " bytes, hash " +
            std::to_string(std::hash<std::string>{}(content));
    }
    return files;
}

// The store's writer thread may still be finishing the last hand-offs: wait until the folder has
// stayed the same for half a second (a loaded machine delays that thread).
std::map<std::string, std::string> SettledSnapshot(const std::filesystem::path& dir) {
    auto last = Snapshot(dir);
    int still = 0;
    for (int i = 0; i < 200 && still < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        auto now = Snapshot(dir);
        still = now == last ? still + 1 : 0;
        last = std::move(now);
    }
    return last;
}

}  // namespace

TEST(InstanceLock, SecondCopyRefusesWithTheRunningPidAndChangesNothingAndAKillFreesTheFolder) {
    auto dir = FreshDir("lock");
    GameProcess first(Args(dir));
    std::string line;
    first.Send("pref COINS 40\nwait 3000\ndump prefs\n");
    ASSERT_TRUE(first.WaitForLine("DUMP ", line));
    // The first copy now waits for its next script line without advancing time or writing.
    auto before = SettledSnapshot(dir);
    ASSERT_TRUE(before.count("prefs.db"));

    auto second = RunGame(Args(dir), "pref COINS 999\nquit\n");
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(second.err, "mergeduo: another copy of the game (pid " + std::to_string(first.pid()) +
                              ") is already running on the data folder " + dir.string() + "\n");
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(Snapshot(dir), before);

    // The running copy was only asked to show its window, and still plays.
    first.Send("dump prefs\n");
    ASSERT_TRUE(first.WaitForLine("DUMP ", line));
    EXPECT_NE(line.find("\"COINS\":40"), std::string::npos) << line;

    first.Kill(SIGKILL);
    first.Wait();
    auto next = RunGame(Args(dir), "dump prefs\nquit\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    ASSERT_EQ(next.Lines("DUMP ").size(), 1u);
    EXPECT_NE(next.Lines("DUMP ")[0].find("\"COINS\":40"), std::string::npos);
}

TEST(InstanceLock, CopiesOnDifferentFoldersRunSideBySide) {
    auto a = FreshDir("lock-a"), b = FreshDir("lock-b");
    GameProcess first(Args(a));
    std::string line;
    first.Send("dump prefs\n");
    ASSERT_TRUE(first.WaitForLine("DUMP ", line));
    auto other = RunGame(Args(b), "quit\n");
    EXPECT_EQ(other.exitCode, 0) << other.err;
    first.Send("quit\n");
    EXPECT_EQ(first.Wait().exitCode, 0);
}
