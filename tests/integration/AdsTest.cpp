// Ads through the automation interface, the way a player meets them: a video from the bus shown as
// the full-screen house ad and closed with its button, the not-ready tip, the interstitial's
// cool-down, the banners of the stop and loading windows, the app-open ads of long-time players.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;
using testing_support::RunResult;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> more = {}) {
    // AutoFirst 1: a later start, which opens the menu (the first goes straight into a game).
    std::vector<std::string> args = {"--headless", "--data-dir",          dir.string(), "--seed",     "5",
                                     "--now",      "2026-12-29T10:00:00", "--pref",     "AutoFirst=1"};
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("--script");
    args.push_back("-");
    return args;
}

// Types of the CompleteTask sends of a traced run.
std::vector<int> CompletedTasks(const RunResult& r) {
    std::vector<int> types;
    for (const auto& line : r.Lines("MSG ")) {
        auto j = nlohmann::json::parse(line.substr(4));
        if (j["name"] == "CompleteTask") types.push_back(j["payload"]["Type"]);
    }
    return types;
}

long Sends(const RunResult& r, const std::string& name) {
    long n = 0;
    for (const auto& line : r.Lines("MSG ")) n += nlohmann::json::parse(line.substr(4))["name"] == name;
    return n;
}

// "visible" of each `dump ui` answer, in order.
std::vector<bool> Visibility(const RunResult& r) {
    std::vector<bool> out;
    for (const auto& line : r.Lines("DUMP ")) {
        auto j = nlohmann::json::parse(line.substr(5));
        if (j.contains("ui")) out.push_back(j["ui"]["visible"]);
    }
    return out;
}

long ErrCount(const RunResult& r, const std::string& part) {
    long n = 0;
    for (size_t at = r.err.find(part); at != std::string::npos; at = r.err.find(part, at + 1)) ++n;
    return n;
}

constexpr int kDailyAds = 2;
constexpr int kLookAds = 14;

TEST(Ads, AVideoFromTheBusShowsTheHouseAdAndBooksItsRewardOnce) {
    auto r = RunGame(Args(FreshDir("ads-video")), R"(wait 3000
trace msgs on
send ShowVideo
wait 2000
dump ui AdOverlay
wait 14000
click AdOverlay/_TopBar/_CloseBtn
wait 1000
dump ui AdOverlay
wait 30000
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Visibility(r), (std::vector<bool>{true, false}));
    EXPECT_EQ(CompletedTasks(r), (std::vector<int>{kDailyAds, kLookAds}));
}

TEST(Ads, ClosingAVideoBeforeItsImpressionBooksNothing) {
    auto r = RunGame(Args(FreshDir("ads-early")), R"(wait 3000
trace msgs on
send ShowVideo
wait 300
click AdOverlay/_TopBar/_CloseBtn
wait 2000
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(CompletedTasks(r).empty());
}

TEST(Ads, WithoutFillTheTipShowsAndNothingOpens) {
    auto r = RunGame(Args(FreshDir("ads-nofill"), {"--pref", "AdFillRate=0"}), R"(wait 30000
trace msgs on
send ShowVideo
wait 500
dump ui AdOverlay
quit
)");
    // No overlay was ever built: the dump is an error line and the run says so.
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("广告没有准备好,请保证网络通畅"), std::string::npos);
    EXPECT_TRUE(Visibility(r).empty());
    EXPECT_TRUE(CompletedTasks(r).empty());
}

TEST(Ads, PastTheFirstMinuteAnInterstitialAskedTwiceWithinAMinuteShowsOnce) {
    auto r = RunGame(Args(FreshDir("ads-inter")), R"(wait 61000
send ShowInterstitial
wait 200
dump ui AdOverlay
wait 6000
click AdOverlay/_TopBar/_CloseBtn
wait 20000
send ShowInterstitial
wait 200
dump ui AdOverlay
wait 41000
send ShowInterstitial
wait 200
dump ui AdOverlay
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Visibility(r), (std::vector<bool>{true, false, true}));
}

TEST(Ads, TheStopWindowBringsTheBottomBannerAndTheMediumRectangleTheLoadingWindowNone) {
    auto r = RunGame(Args(FreshDir("ads-banner")), R"(wait 4000
send OpenStopWnd
wait 3000
dump ui AdBanner
dump ui AdMediumRect
send OpenLoading
wait 1000
dump ui AdBanner
dump ui AdMediumRect
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Visibility(r), (std::vector<bool>{true, true, false, false}));
}

TEST(Ads, AppOpenAdsBeginWithTheFourthStart) {
    auto dir = FreshDir("ads-starts");
    std::vector<long> enabled;
    for (int start = 1; start <= 4; ++start) {
        std::vector<std::string> args = {"--headless", "--data-dir", dir.string(), "--script", "-"};
        auto r = RunGame(args, "wait 1000\ndump prefs\nquit\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto dump = nlohmann::json::parse(r.Lines("DUMP ").at(0).substr(5));
        EXPECT_EQ(dump["prefs"]["OpenScreenNum"], start);
        enabled.push_back(ErrCount(r, "host: SetAdOpen true"));
    }
    EXPECT_EQ(enabled, (std::vector<long>{0, 0, 0, 1}));
}

TEST(Ads, ReturningAfter25SecondsUntouchedShowsTheAppOpenAd) {
    auto r = RunGame(Args(FreshDir("ads-return"), {"--pref", "OpenScreenNum=3"}), R"(wait 70000
focus 0
wait 25000
focus 1
wait 100
dump ui AdOverlay
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Visibility(r), std::vector<bool>{true});
    EXPECT_EQ(ErrCount(r, "host: ShowOpenAd"), 1);
    EXPECT_EQ(ErrCount(r, "host: app-open ad opened"), 1);
}

TEST(Ads, TheBackKeyClosesAnAdThatMayCloseAndNeverReachesTheWindowsUnderIt) {
    auto r = RunGame(Args(FreshDir("ads-back")), R"(wait 3000
trace msgs on
send ShowVideo
wait 1500
key back
wait 500
dump ui AdOverlay
dump windows
quit
)");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Visibility(r), std::vector<bool>{false});
    EXPECT_EQ(Sends(r, "OpenExitWnd"), 0);
    EXPECT_EQ(CompletedTasks(r), (std::vector<int>{kDailyAds, kLookAds}));
}

// The shop's free coins: the player's own video button.
int SavedCoins(const RunResult& r) {
    auto dumps = r.Lines("DUMP ");
    if (dumps.empty()) return -1;
    auto j = nlohmann::json::parse(dumps.back().substr(5));
    return j["prefs"].value("OrvoCoin", -1);
}

TEST(Ads, TheShopsFreeCoinsArriveOnceForAWatchedVideoAndNotForAClosedOne) {
    struct Case {
        const char* name;
        std::vector<std::string> prefs;
        int watchMs;  // before the close button is clicked
        int coins;
        bool tip;
    };
    for (const Case& c : {Case{"watched", {}, 17000, 600, false}, Case{"closed at once", {}, 300, 500, false},
                          Case{"no fill", {"--pref", "AdFillRate=0"}, -1, 500, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> more = {"--pref", "OrvoCoin=500"};
        more.insert(more.end(), c.prefs.begin(), c.prefs.end());
        std::string script =
            "wait 4000\nsend OpenShop\nwait 1500\ntrace msgs on\nclick ShopWnd/_Panel/_FreeBtn/_Btn\n";
        if (c.watchMs >= 0)
            script += "wait " + std::to_string(c.watchMs) + "\nclick AdOverlay/_TopBar/_CloseBtn\n";
        script += "wait 5000\nwait 30000\ndump prefs\nquit\n";
        auto r = RunGame(Args(FreshDir("ads-shop"), more), script);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(SavedCoins(r), c.coins);
        EXPECT_EQ(r.out.find("广告没有准备好,请保证网络通畅") != std::string::npos, c.tip);
        auto tasks = CompletedTasks(r);
        EXPECT_EQ(std::count(tasks.begin(), tasks.end(), kDailyAds), c.coins > 500 ? 1 : 0);
        EXPECT_EQ(std::count(tasks.begin(), tasks.end(), kLookAds), c.coins > 500 ? 1 : 0);
    }
}

}  // namespace
