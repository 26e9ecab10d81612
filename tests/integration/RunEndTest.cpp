// How a run ends when something outside goes wrong: stop signals, a reader that goes away, output
// that cannot be written, bad options; and a recording that replays the run it came from.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::GameProcess;
using testing_support::RunGame;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--data-dir", dir.string(),         "--seed",
                                     "7",          "--now",      "2026-12-29T10:00:00"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {"--script", "-"});
    return args;
}

nlohmann::json SavedPrefs(const std::filesystem::path& dir) {
    auto r = RunGame(Args(dir), "dump prefs\nquit\n");
    return nlohmann::json::parse(r.Lines("DUMP ").at(0).substr(5))["prefs"];
}

TEST(RunEnd, StopSignalsSaveAndExitCleanlyWhileWaitingOrReading) {
    struct Case {
        const char* name;
        int signal;
        const char* after;  // what the script does when the signal comes
    };
    const Case cases[] = {
        {"SIGTERM in a long wait", SIGTERM, "wait 100000000\n"},
        {"SIGINT in a long wait", SIGINT, "wait 100000000\n"},
        {"SIGTERM while reading the script", SIGTERM, ""},
        {"SIGINT while reading the script", SIGINT, ""},
    };
    int coins = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir("stop");
        ++coins;
        GameProcess game(Args(dir));
        game.Send("pref COINS " + std::to_string(coins) + "\ndump windows\n" + c.after);
        std::string line;
        ASSERT_TRUE(game.WaitForLine("DUMP ", line));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        game.Kill(c.signal);
        // The script pipe stays open: only the signal can end the run.
        auto r = game.Wait(20000);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("Stop signal"), std::string::npos) << r.err;
        EXPECT_EQ(SavedPrefs(dir)["COINS"], coins);
    }
}

TEST(RunEnd, WhatSyncReturnsFromIsOnDiskBeforeAKill) {
    auto dir = FreshDir("sync");
    GameProcess game(Args(dir));
    // No frame runs between the pref and the kill: only sync puts the value on disk in time.
    game.Send("pref COINS 66\npref lge \"Korean\"\nsync\ndump windows\n");
    std::string line;
    ASSERT_TRUE(game.WaitForLine("DUMP ", line));
    game.Kill(SIGKILL);
    auto r = game.Wait(20000);
    EXPECT_EQ(r.exitCode, -SIGKILL);
    EXPECT_EQ(r.err.find("script:"), std::string::npos) << r.err;
    auto saved = SavedPrefs(dir);
    EXPECT_EQ(saved["COINS"], 66);
    EXPECT_EQ(saved["lge"], "Korean");
}

// Runs the game as a process that may not write what root's processes may (a new user namespace),
// with `script` on its input; the exit code (-1 when that cannot be arranged here) and its output.
std::pair<int, std::string> RunWithoutWriteAccess(const std::vector<std::string>& args,
                                                  const std::string& script) {
    int in[2], out[2];
    if (pipe(in) || pipe(out)) return {-1, ""};
    pid_t child = fork();
    if (child == 0) {
        if (getuid() == 0 && unshare(CLONE_NEWUSER) != 0) _exit(120);
        dup2(in[0], 0);
        dup2(out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        std::vector<std::string> copy = args;
        std::string binary = MERGEDUO_BINARY;
        std::vector<char*> argv = {binary.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    ssize_t written = write(in[1], script.data(), script.size());
    (void)written;
    close(in[1]);
    std::string output;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) output.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 120) return {-1, output};
    return {WEXITSTATUS(status), output};
}

TEST(RunEnd, AReadOnlyDataFolderStillShowsTheSavedProgress) {
    auto dir = FreshDir("readonly");
    auto first = RunGame(Args(dir, {"--pref", "AutoFirst=1"}), "pref COINS 250\npref lge \"Korean\"\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    using std::filesystem::perms;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::permissions(entry.path(),
                                     perms::owner_read | perms::group_read | perms::others_read);
    std::filesystem::permissions(dir, perms::owner_read | perms::owner_exec | perms::group_read |
                                          perms::group_exec | perms::others_read | perms::others_exec);
    auto [code, out] =
        RunWithoutWriteAccess(Args(dir), "pref COINS 300\nwait 1500\ndump prefs\ndump windows\nquit\n");
    std::filesystem::permissions(dir, perms::owner_all, std::filesystem::perm_options::add);
    if (code == -1) GTEST_SKIP() << "cannot take write access away here";
    EXPECT_EQ(code, 0);
    testing_support::RunResult r;
    r.out = out;
    auto dumps = r.Lines("DUMP ");
    ASSERT_EQ(dumps.size(), 2u) << out;
    auto prefs = nlohmann::json::parse(dumps[0].substr(5))["prefs"];
    EXPECT_EQ(prefs["COINS"], 300);  // changes live in memory for the run
    EXPECT_EQ(prefs["lge"], "Korean");
    // Not a first launch: the menu, as after any later start.
    EXPECT_NE(dumps[1].find("MenuWnd"), std::string::npos) << dumps[1];
    // Nothing was written: the saved value is still the old one.
    EXPECT_EQ(SavedPrefs(dir)["COINS"], 250);
}

TEST(RunEnd, AReaderThatGoesAwayEndsTheRunWithSettingsSaved) {
    auto dir = FreshDir("pipe");
    GameProcess game(Args(dir));
    game.Send("pref COINS 55\ndump windows\n");
    std::string line;
    ASSERT_TRUE(game.WaitForLine("DUMP ", line));
    game.CloseOutput();
    game.Send("trace msgs on\nwait 100\ndump prefs\nwait 100\ndump prefs\n");
    auto r = game.Wait(20000);
    EXPECT_EQ(r.exitCode, 1) << r.err;  // not killed by SIGPIPE
    EXPECT_NE(r.err.find("automation output cannot be written"), std::string::npos) << r.err;
    EXPECT_EQ(SavedPrefs(dir)["COINS"], 55);
}

TEST(RunEnd, AScreenshotThatCannotBeWrittenFailsTheRun) {
    auto dir = FreshDir("shot");
    auto r = RunGame(Args(dir), "wait 100\nscreenshot /dev/full\nquit\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("screenshot failed: /dev/full"), std::string::npos) << r.err;
    // A folder that does not exist, and a good file for comparison.
    auto bad = RunGame(Args(dir), "screenshot " + (dir / "no" / "shot.png").string() + "\nquit\n");
    EXPECT_NE(bad.exitCode, 0);
    auto good = RunGame(Args(dir), "screenshot " + (dir / "shot.png").string() + "\nquit\n");
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_GT(std::filesystem::file_size(dir / "shot.png"), 1000u);
}

TEST(RunEnd, BadOptionValuesAreErrors) {
    auto dir = FreshDir("options");
    const std::vector<std::vector<std::string>> bad = {
        {"--script", dir.string()},
        {"--data-dir", ""},
        {"--now", "2026-13-45T25:61:61"},
        {"--now", "2026-02-29T10:00:00"},
        {"--now", "2026-04-31T10:00:00"},
        {"--now", "2026-01-01T24:00:00"},
        {"--pref", "COINS=99999999999"},
        {"--pref", "COINS=-2147483649"},
        {"--record", ""},
    };
    for (const auto& args : bad) {
        std::vector<std::string> full = {"--headless"};
        full.insert(full.end(), args.begin(), args.end());
        auto r = RunGame(full, "quit\n");
        EXPECT_EQ(r.exitCode, 2) << args[0] << " " << args[1];
        EXPECT_NE(r.err.find("usage: mergeduo"), std::string::npos) << args[0] << " " << args[1];
    }
    // Their good neighbours still run.
    auto r = RunGame({"--headless", "--data-dir", dir.string(), "--now", "2028-02-29T23:59:59", "--pref",
                      "COINS=-2147483648", "--pref", "NOTE=12abc", "--script", "-"},
                     "dump prefs\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto prefs = nlohmann::json::parse(r.Lines("DUMP ").at(0).substr(5))["prefs"];
    EXPECT_EQ(prefs["COINS"], -2147483648LL);
    EXPECT_EQ(prefs["NOTE"], "12abc");
}

// Shell words of the replay command in a recording's header (plain words and 'single quotes').
std::vector<std::string> ReplayArgs(const std::filesystem::path& recording) {
    std::ifstream in(recording);
    std::string header;
    std::getline(in, header);
    size_t at = header.find("replay: mergeduo ");
    EXPECT_NE(at, std::string::npos) << header;
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = at + 17; i < header.size(); ++i) {
        char c = header[i];
        if (quoted) {
            if (c == '\'')
                quoted = false;
            else
                word += c;
        } else if (c == '\'') {
            quoted = inWord = true;
        } else if (c == ' ') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

TEST(Record, AReplayStartsWithTheSameOptionsAndClicks) {
    auto dir = FreshDir("record-click");
    auto recording = dir / "run.txt";
    auto r = RunGame(Args(dir, {"--pref", "AutoFirst=1", "--pref", "Name=\"Ann Lee\"", "--lang", "Japanese",
                                "--record", recording.string()}),
                     "wait 1500\nclick MenuWnd/_Exit\nwait 400\ndump windows\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string original = r.Lines("DUMP ").at(0);
    ASSERT_NE(original.find("ExitWnd"), std::string::npos) << original;

    // The recording, with a dump before its quit, run from its own header's command in a fresh folder.
    std::ifstream in(recording);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(body.find("\nclick MenuWnd/_Exit\n"), std::string::npos) << body;
    body.insert(body.rfind("quit\n"), "dump windows\ndump prefs\n");
    std::vector<std::string> replay = ReplayArgs(recording);
    ASSERT_GE(replay.size(), 2u);
    EXPECT_EQ(replay.back(), recording.string());
    replay.back() = "-";
    auto fresh = FreshDir("record-click-replay");
    replay.insert(replay.begin(), {"--data-dir", fresh.string()});
    auto again = RunGame(replay, body);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    auto dumps = again.Lines("DUMP ");
    ASSERT_EQ(dumps.size(), 2u) << again.out;
    EXPECT_EQ(dumps[0], original);
    auto prefs = nlohmann::json::parse(dumps[1].substr(5))["prefs"];
    EXPECT_EQ(prefs["Name"], "Ann Lee");
    EXPECT_EQ(prefs["lge"], nullptr);  // the language came from the device, as in the first run
}

}  // namespace
