// The looks as a player meets them: the theme tab of the menu sells a background for coins (or
// opens the shop when they are short) and another for a video; the hexa board's theme button opens
// the picker over the game, where a bought block set reaches the board when the picker closes; and
// every choice is still there at the next start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;
using testing_support::RunResult;

namespace {

// 10 April 2025 is day 20188: the sign-in is marked as done so that the menu is alone.
std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {
        "--headless",          "--data-dir", dir.string(), "--seed", "4",           "--now",
        "2025-04-10T09:00:00", "--lang",     "English",    "--pref", "AutoFirst=1", "--pref",
        "_SignDay=20188"};
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("--script");
    args.push_back("-");
    return args;
}

int Pref(const nlohmann::json& prefs, const std::string& key) {
    return prefs.contains(key) ? prefs[key].get<int>() : 0;
}

long Sends(const RunResult& r, const std::string& name) {
    long n = 0;
    for (const auto& line : r.Lines("MSG ")) n += nlohmann::json::parse(line.substr(4))["name"] == name;
    return n;
}

bool Showing(const nlohmann::json& windows, const std::string& name) {
    for (const auto& w : windows)
        if (w["name"] == name && w["showing"] == true) return true;
    return false;
}

TEST(ThemeFlow, TheThemeTabSellsBackgroundsForCoinsOrAVideoAndOpensTheShopWhenCoinsAreShort) {
    const auto dir = FreshDir("theme-tab");
    auto r = RunGame(Args(dir, {"--pref", "OrvoCoin=299"}), R"(wait 2600
click MenuWnd/_Menu/_Theme
wait 600
dump ui ThemeWnd/_Panel/_ListBg/bg0/title
click ThemeWnd/_Panel/_Btn2
wait 300
dump ui ThemeWnd/_Panel/_ListBlock/block0/_Select
click ThemeWnd/_Panel/_Btn1
wait 300
click ThemeWnd/_Panel/_ListBg/bg2/_UseCoin
wait 600
dump windows
dump prefs
click ShopWnd/_BtmPanel/_CloseBtn
wait 600
send InCome 1
trace msgs on
click ThemeWnd/_Panel/_ListBg/bg2/_UseCoin
wait 1200
trace msgs off
dump prefs
dump ui ThemeWnd/_Panel/_ListBg/bg2/title
click ThemeWnd/_Panel/_ListBg/bg1/_LookAds
wait 300
click AdOverlay/_TopBar/_CloseBtn
wait 2000
dump prefs
click ThemeWnd/_Panel/_ListBg/bg1/_LookAds
wait 16000
click AdOverlay/_TopBar/_CloseBtn
wait 2000
dump prefs
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Fresh: the first background and the first block set are in use.
    const auto ui = r.Dumps("ui");
    ASSERT_EQ(ui.size(), 3u);
    EXPECT_TRUE(ui[0]["visible"]);
    EXPECT_EQ(ui[0]["text"], "In use");
    EXPECT_TRUE(ui[1]["visible"]);

    const auto prefs = r.Dumps("prefs");
    ASSERT_EQ(prefs.size(), 4u);
    // 299 coins: the shop opens over the picker and nothing is sold.
    const auto windows = r.Dumps("windows");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(Showing(windows[0], "ShopWnd"));
    EXPECT_EQ(Pref(prefs[0], "OrvoCoin"), 299);
    EXPECT_EQ(Pref(prefs[0], "THEME_DATA2"), 0);
    // 300 coins buy background 2: it is selected, every open window cross-fades once.
    EXPECT_EQ(Pref(prefs[1], "OrvoCoin"), 0);
    EXPECT_EQ(Pref(prefs[1], "_KEY_B"), 2);
    EXPECT_EQ(Pref(prefs[1], "THEME_DATA2"), 1);
    EXPECT_EQ(Sends(r, "ChangeTheme"), 1);
    EXPECT_EQ(ui[2]["text"], "In use");
    EXPECT_TRUE(ui[2]["visible"]);
    // A video closed at once unlocks nothing; one watched to its reward unlocks and selects.
    EXPECT_EQ(Pref(prefs[2], "THEME_DATA1"), 0);
    EXPECT_EQ(Pref(prefs[2], "_KEY_B"), 2);
    EXPECT_EQ(Pref(prefs[3], "THEME_DATA1"), 1);
    EXPECT_EQ(Pref(prefs[3], "_KEY_B"), 1);
}

TEST(ThemeFlow, ABlockSetBoughtOverTheHexaBoardReachesItWhenThePickerClosesAndSurvivesARestart) {
    const auto dir = FreshDir("theme-hexa");
    auto r = RunGame(Args(dir, {"--pref", "HEXA_GUIDE=5", "--pref", "OrvoCoin=400"}), R"(wait 2600
click MenuWnd/_Start
wait 3000
click TargetWnd
wait 2000
click HexaBlockWnd/_Theme
wait 800
click ThemeWnd/_Panel/_Btn2
wait 300
trace msgs on
click ThemeWnd/_Panel/_ListBlock/block2/_UseCoin
wait 1000
dump prefs
click ThemeWnd/_Panel/_ListBlock/block0/_Choose
wait 300
click ThemeWnd/_Panel/_ListBlock/block2/_Choose
wait 300
trace msgs off
dump ui ThemeWnd/_Panel/_ListBlock/block2/_Select
trace msgs on
click ThemeWnd/_BtmPanel/_CloseBtn
wait 1000
trace msgs off
dump windows
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto prefs = r.Dumps("prefs");
    ASSERT_EQ(prefs.size(), 1u);
    EXPECT_EQ(Pref(prefs[0], "OrvoCoin"), 0);
    EXPECT_EQ(Pref(prefs[0], "_HexaBlockID"), 2);
    EXPECT_EQ(Pref(prefs[0], "THEME_DATA10002"), 1);
    const auto ui = r.Dumps("ui");
    ASSERT_EQ(ui.size(), 1u);
    EXPECT_TRUE(ui[0]["visible"]);
    // Nothing reached the board while the picker was open; its close sent one redraw and no theme change.
    EXPECT_EQ(Sends(r, "HexaBlockTheme"), 1);
    EXPECT_EQ(Sends(r, "ChangeTheme"), 0);
    const auto windows = r.Dumps("windows");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(Showing(windows[0], "HexaBlockWnd"));
    EXPECT_FALSE(Showing(windows[0], "ThemeWnd"));

    // The next start keeps the set, its unlock and the spent coins.
    auto again = RunGame(Args(dir), R"(wait 2600
send OpenTheme
wait 600
click ThemeWnd/_Panel/_Btn2
wait 300
dump ui ThemeWnd/_Panel/_ListBlock/block2/_Select
dump ui ThemeWnd/_Panel/_ListBlock/block0/_Choose
dump prefs
quit
)");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const auto ui2 = again.Dumps("ui");
    ASSERT_EQ(ui2.size(), 2u);
    EXPECT_TRUE(ui2[0]["visible"]);
    EXPECT_TRUE(ui2[1]["visible"]);
    const auto prefs2 = again.Dumps("prefs");
    ASSERT_EQ(prefs2.size(), 1u);
    EXPECT_EQ(Pref(prefs2[0], "_HexaBlockID"), 2);
    EXPECT_EQ(Pref(prefs2[0], "THEME_DATA10002"), 1);
    EXPECT_EQ(Pref(prefs2[0], "OrvoCoin"), 0);
}

}  // namespace
