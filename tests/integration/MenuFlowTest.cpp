// Start-up and the menu, driven headless through the automation interface as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

// Callers pass `more` to seed extra prefs. A second call with the same `dir` starts the game on
// whatever the earlier run saved there.
std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> more = {}) {
    // The day's sign-in gift counts as taken (a saved day ahead of today) and the rating/share ask is
    // off, so nothing covers the menu.
    std::vector<std::string> args = {
        "--headless", "--data-dir",     dir.string(), "--seed",        "11", "--now", "2026-12-29T10:00:00",
        "--pref",     "_SignDay=99999", "--pref",     "_StartPrompt=0"};
    // The extras follow the defaults, and `--script -` closes the list so that the script text is
    // read from standard input.
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("--script");
    args.push_back("-");
    return args;
}

struct Msg {
    std::string name;
    nlohmann::json payload;
};

// Only messages sent while `trace msgs on` is in force print a MSG line, so where a script turns
// tracing on decides what is counted here. The 4 skipped characters are the "MSG " prefix.
std::vector<Msg> Messages(const testing_support::RunResult& r) {
    std::vector<Msg> out;
    for (const auto& line : r.Lines("MSG ")) {
        auto j = nlohmann::json::parse(line.substr(4));
        out.push_back({j["name"], j["payload"]});
    }
    return out;
}

long Count(const std::vector<Msg>& msgs, const std::string& name) {
    return std::count_if(msgs.begin(), msgs.end(), [&](const Msg& m) { return m.name == name; });
}

// Gives the position of the first match, or -1 when no message has that name, so a caller must
// establish that the message is there before indexing with the result.
long IndexOf(const std::vector<Msg>& msgs, const std::string& name) {
    auto it = std::find_if(msgs.begin(), msgs.end(), [&](const Msg& m) { return m.name == name; });
    return it == msgs.end() ? -1 : it - msgs.begin();
}

// Names of the live windows of a windows dump that are showing.
std::vector<std::string> Showing(const nlohmann::json& dump) {
    std::vector<std::string> names;
    for (const auto& w : dump["windows"])
        if (w["showing"]) names.push_back(w["name"]);
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(MenuFlow, FirstStartPlaysTheHexaModeAndTheSecondOpensTheMenu) {
    // Both runs share this one folder: FreshDir is called once, and the second run depends on the
    // AutoFirst value the first one saved.
    auto dir = FreshDir("menuflow-first");
    // The order of the dump commands fixes the indexes used below: prefs in dumps[0], windows in
    // dumps[1].
    auto first = RunGame(Args(dir), "trace msgs on\nwait 1500\ndump prefs\ndump windows\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto msgs = Messages(first);
    const long hexa = IndexOf(msgs, "OpenHexaBlock");
    ASSERT_GE(hexa, 0) << first.out;
    EXPECT_LT(IndexOf(msgs, "InitMgrCtrl"), IndexOf(msgs, "AutoOpenWnd"));
    EXPECT_LT(IndexOf(msgs, "AutoOpenWnd"), hexa);
    EXPECT_EQ(Count(msgs, "OpenMenuWnd"), 0);
    auto dumps = first.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["prefs"]["AutoFirst"], 1);
    EXPECT_FALSE(Has(Showing(dumps[1]), "SplashWnd"));

    auto second = RunGame(Args(dir), "trace msgs on\nwait 1500\ndump prefs\ndump windows\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    auto again = Messages(second);
    EXPECT_EQ(Count(again, "OpenHexaBlock"), 0);
    EXPECT_EQ(Count(again, "OpenMenuWnd"), 1);
    EXPECT_EQ(Count(again, "InitMgrCtrl"), 1);
    auto later = second.Dumps();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0]["prefs"]["AutoFirst"], 2);
    // Comparing the whole list proves both that the menu shows and that nothing else does, which
    // holds only because Args keeps the sign-in and rating windows away.
    EXPECT_EQ(Showing(later[1]), std::vector<std::string>{"MenuWnd"});
}

TEST(MenuFlow, EachTabButtonClosesTheMenuAtOnceAndAsksForItsWindow) {
    const std::pair<const char*, const char*> tabs[] = {
        {"_Shop", "OpenShop"}, {"_Reward", "OpenReward"}, {"_Theme", "OpenTheme"}, {"_Task", "OpenTaskWnd"}};
    for (const auto& [button, message] : tabs) {
        SCOPED_TRACE(button);
        auto dir = FreshDir(std::string("menuflow-tab") + button);
        // AutoFirst=1 stands for one earlier start, so the menu opens instead of the hexa mode.
        // Tracing begins after the 1500 ms start-up, and the dump follows the click without a
        // wait, which is what tests "at once".
        auto r = RunGame(Args(dir, {"--pref", "AutoFirst=1"}),
                         std::string("wait 1500\ntrace msgs on\nclick MenuWnd/_Menu/") + button +
                             "\ndump windows\nquit\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto msgs = Messages(r);
        ASSERT_EQ(Count(msgs, message), 1) << r.out;
        EXPECT_EQ(msgs[IndexOf(msgs, message)].payload["Value"], 1);
        auto dumps = r.Dumps();
        ASSERT_EQ(dumps.size(), 1u);
        // The menu is gone at once; only the tab's own window (once its feature exists) is up.
        for (const auto& w : dumps[0]["windows"]) EXPECT_NE(w["name"], "MenuWnd") << dumps[0].dump();
        // This counts live windows, hidden ones included, as it reads the raw dump and not
        // Showing().
        EXPECT_LE(dumps[0]["windows"].size(), 1u) << dumps[0].dump();
    }
}

TEST(MenuFlow, FourMinutesWithoutATouchOpenTheStopWindowOnce) {
    // A first start: no window is up (the hexa mode is not part of this build), so the headless
    // frames, which draw the whole canvas in software, stay cheap for four virtual minutes.
    auto dir = FreshDir("menuflow-stop");
    // The dumps straddle the limit of 240000 ms: the first comes at 239 s, the second at 241 s and
    // the third at 246 s, late enough to catch a repeated opening.
    auto r = RunGame(Args(dir),
                     "trace msgs on\nwait 239000\ndump windows\nwait 2000\ndump windows\n"
                     "wait 5000\ndump windows\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(Has(Showing(dumps[0]), "StopWnd"));
    EXPECT_TRUE(Has(Showing(dumps[1]), "StopWnd"));
    EXPECT_TRUE(Has(Showing(dumps[2]), "StopWnd"));
    auto msgs = Messages(r);
    EXPECT_EQ(Count(msgs, "OpenStopWnd"), 1);
    // The payload is searched as serialized text, so the match doesn't depend on which field holds
    // the word.
    long brightness = std::count_if(msgs.begin(), msgs.end(), [](const Msg& m) {
        return m.name == "UmengLog" && m.payload.dump().find("Brightness") != std::string::npos;
    });
    EXPECT_EQ(brightness, 1);
}

TEST(MenuFlow, BackKeyOnTheMenuAsksToQuitAndOkQuitsWithTheSettingsSaved) {
    auto dir = FreshDir("menuflow-exit");
    // The script has no quit, so OK has to end the game. The last `dump windows` is a probe: it
    // would yield a second dump if the game were still running.
    auto r = RunGame(Args(dir, {"--pref", "AutoFirst=1"}),
                     "wait 1500\nkey back\nwait 400\ndump windows\npref COINS 321\nclick ExitWnd/_OK\n"
                     "wait 1000\ndump windows\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << "the game went on after OK: " << r.out;
    auto showing = Showing(dumps[0]);
    EXPECT_TRUE(Has(showing, "ExitWnd"));
    EXPECT_TRUE(Has(showing, "MenuWnd"));

    // AutoFirst isn't seeded this time, and the dump comes before any wait, so it shows what the
    // previous run left: 1 raised to 2 by that start, and the coins set just before OK.
    auto next = RunGame(Args(dir), "dump prefs\nquit\n");
    auto prefs = next.Dumps().at(0)["prefs"];
    EXPECT_EQ(prefs["COINS"], 321);
    EXPECT_EQ(prefs["AutoFirst"], 2);
}

TEST(MenuFlow, CancelClosesTheExitWindowAndTheMenuStays) {
    auto dir = FreshDir("menuflow-cancel");
    auto r = RunGame(
        Args(dir, {"--pref", "AutoFirst=1"}),
        "wait 1500\nclick MenuWnd/_Exit\nwait 400\nclick ExitWnd/_Cancel\nwait 600\ndump windows\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // An exact match also shows that ExitWnd has gone, 600 ms after Cancel.
    EXPECT_EQ(Showing(r.Dumps().at(0)), std::vector<std::string>{"MenuWnd"});
}
