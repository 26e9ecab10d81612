// The whole game headless, driven through its automation interface.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::GameProcess;
using testing_support::RunGame;

namespace {

std::vector<std::string> HeadlessArgs(const std::filesystem::path& dir) {
    return {"--headless", "--data-dir",          dir.string(), "--seed", "7",
            "--now",      "2026-12-29T10:00:00", "--script",   "-"};
}

nlohmann::json DumpOf(const std::string& line) {
    return nlohmann::json::parse(line.substr(5));
}

}  // namespace

TEST(Boot, SplashOpensGateThenFirstScreenAndDumpsPrefs) {
    auto dir = FreshDir("boot");
    auto r = RunGame(HeadlessArgs(dir), "trace msgs on\nwait 1200\ndump prefs\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> names;
    for (const auto& line : r.Lines("MSG ")) names.push_back(nlohmann::json::parse(line.substr(4))["name"]);
    auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    ASSERT_LT(at("OpenSplash"), static_cast<long>(names.size())) << r.out;
    EXPECT_LT(at("OpenSplash"), at("InitMgrCtrl"));
    EXPECT_LT(at("InitMgrCtrl"), at("AutoOpenWnd"));
    EXPECT_LT(at("AutoOpenWnd"), static_cast<long>(names.size()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "InitMgrCtrl"), 1);

    auto dumps = r.Lines("DUMP ");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_TRUE(DumpOf(dumps[0])["prefs"].is_object());
}

TEST(Boot, TraceShowsPayloadsAndSendBuildsTheRightMessage) {
    auto dir = FreshDir("send");
    auto r = RunGame(HeadlessArgs(dir),
                     "wait 100\ntrace msgs on\nsend OpenPauseWnd 3\nsend SetVibrator 20 2\n"
                     "trace msgs off\nsend OpenSplash\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto msgs = r.Lines("MSG ");
    ASSERT_EQ(msgs.size(), 2u) << r.out;
    auto first = nlohmann::json::parse(msgs[0].substr(4));
    EXPECT_EQ(first["id"], 22);
    EXPECT_EQ(first["name"], "OpenPauseWnd");
    EXPECT_EQ(first["payload"]["Value"], 3);
    auto second = nlohmann::json::parse(msgs[1].substr(4));
    EXPECT_EQ(second["payload"]["Value1"], 20);
    EXPECT_EQ(second["payload"]["Value2"], 2);
}

TEST(Boot, PrefsAreSeenAtOnceAndSurviveTheNextRun) {
    auto dir = FreshDir("prefs");
    auto r = RunGame(HeadlessArgs(dir), "pref COINS 250\npref lge \"Japanese\"\ndump prefs\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto prefs = DumpOf(r.Lines("DUMP ").at(0))["prefs"];
    EXPECT_EQ(prefs["COINS"], 250);
    EXPECT_EQ(prefs["lge"], "Japanese");

    // Quitting hands the last values to the store even within the first second.
    auto again = RunGame(HeadlessArgs(dir), "dump prefs\nquit\n");
    auto saved = DumpOf(again.Lines("DUMP ").at(0))["prefs"];
    EXPECT_EQ(saved["COINS"], 250);
    EXPECT_EQ(saved["lge"], "Japanese");
}

TEST(Boot, CommandLinePrefsReachTheStoreBeforeBoot) {
    auto dir = FreshDir("cliprefs");
    auto args = HeadlessArgs(dir);
    args.insert(args.begin(), {"--pref", "AutoFirst=1", "--pref", "lge=\"Korean\""});
    auto r = RunGame(args, "dump prefs\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto prefs = DumpOf(r.Lines("DUMP ").at(0))["prefs"];
    EXPECT_EQ(prefs["AutoFirst"], 1);
    EXPECT_EQ(prefs["lge"], "Korean");
}

TEST(Boot, PrefSurvivesSigkillAfterOneAndAHalfSeconds) {
    auto dir = FreshDir("kill");
    {
        GameProcess game(HeadlessArgs(dir));
        game.Send("pref COINS 999\nwait 1500\ndump windows\n");
        std::string line;
        ASSERT_TRUE(game.WaitForLine("DUMP ", line));
        // 1.5 s of play have passed; the script pipe stays open, the game waits for its next line,
        // and dies 1.5 s after the value was set.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        game.Kill(SIGKILL);
        EXPECT_EQ(game.Wait().exitCode, -SIGKILL);
    }
    auto r = RunGame(HeadlessArgs(dir), "dump prefs\nquit\n");
    EXPECT_EQ(DumpOf(r.Lines("DUMP ").at(0))["prefs"]["COINS"], 999);
}

TEST(Boot, DamagedDatabaseIsKeptAsideAndTheGameStarts) {
    auto dir = FreshDir("damaged");
    {
        std::ofstream garbage(dir / "prefs.db", std::ios::binary);
        for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>((i * 7919) & 0xff));
    }
    auto r = RunGame(HeadlessArgs(dir), "pref COINS 5\nwait 100\ndump prefs\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(DumpOf(r.Lines("DUMP ").at(0))["prefs"]["COINS"], 5);
    int errorLines = 0;
    for (size_t p = 0; (p = r.err.find("[error]", p)) != std::string::npos; ++p) ++errorLines;
    EXPECT_EQ(errorLines, 1) << r.err;
    int damaged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) {
            ++damaged;
            EXPECT_EQ(std::filesystem::file_size(entry.path()), 4096u);
        }
    EXPECT_EQ(damaged, 1);
}

TEST(CommandLine, HelpVersionAndUnknownOptions) {
    auto help = RunGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: mergeduo"), std::string::npos);
    auto version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("mergeduo ", 0), 0u);
    for (auto bad : std::vector<std::vector<std::string>>{{"--frobnicate"},
                                                          {"--seed", "x"},
                                                          {"--now", "yesterday"},
                                                          {"--pref", "novalue"},
                                                          {"--data-dir"}}) {
        auto r = RunGame(bad);
        EXPECT_EQ(r.exitCode, 2) << bad[0];
        EXPECT_NE(r.err.find("usage: mergeduo"), std::string::npos) << bad[0];
    }
}

TEST(Script, BadLinesAreReportedAndTheRunGoesOn) {
    auto dir = FreshDir("badscript");
    auto r = RunGame(HeadlessArgs(dir),
                     "jump 1 2\nwait soon\nsend NoSuchMessage\npref K\ndump frobs\n"
                     "pref K 3\ndump prefs\nquit\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("script:1: unknown command jump"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("script:2:"), std::string::npos);
    EXPECT_NE(r.err.find("script:3: unknown message NoSuchMessage"), std::string::npos);
    EXPECT_NE(r.err.find("script:5: unknown dump frobs"), std::string::npos);
    EXPECT_EQ(DumpOf(r.Lines("DUMP ").at(0))["prefs"]["K"], 3);
}

TEST(Script, UnreadableScriptAndDataFolder) {
    auto dir = FreshDir("unreadable");
    auto r = RunGame({"--headless", "--data-dir", dir.string(), "--script", (dir / "missing.txt").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot read script"), std::string::npos);

    std::ofstream(dir / "file") << "x";
    auto blocked =
        RunGame({"--headless", "--data-dir", (dir / "file" / "sub").string(), "--script", "-"}, "quit\n");
    EXPECT_NE(blocked.exitCode, 0);
    EXPECT_NE(blocked.err.find("[error]"), std::string::npos);
}

TEST(Record, ARecordedRunReplaysToTheSameInput) {
    auto dir = FreshDir("record");
    auto first = dir / "first.txt";
    auto second = dir / "second.txt";
    auto args = HeadlessArgs(dir);
    args.insert(args.end(), {"--record", first.string()});
    auto r = RunGame(args,
                     "wait 100\ntap 100 200\nwait 50\ndrag 10 20 300 400 100\nkey back\nfocus 0\nfocus 1\n"
                     "press 5 6\nrelease 7.5 8\nwait 1000\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;

    auto replay = HeadlessArgs(dir);
    replay[replay.size() - 1] = first.string();
    replay.insert(replay.end(), {"--record", second.string()});
    auto r2 = RunGame(replay);
    ASSERT_EQ(r2.exitCode, 0) << r2.err;

    auto body = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::string line, text;
        while (std::getline(in, line))
            if (line.rfind("#", 0) != 0) text += line + "\n";
        return text;
    };
    std::string recorded = body(first);
    EXPECT_NE(recorded.find("press 100 200\nrelease 100 200\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("key back\nfocus 0\nfocus 1\n"), std::string::npos) << recorded;
    EXPECT_EQ(recorded, body(second));
}
