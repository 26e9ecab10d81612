// The reward tab reached from the menu's tab bar, as a player would: coins for each watched video,
// none for a video that fails, and the new-player pack behind its entry, paid once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;
using testing_support::RunResult;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir, std::vector<std::string> more = {}) {
    // One-second videos.
    more.insert(more.begin(), {"--pref", "AdRewardedSec=1"});
    return testing_support::MenuArgs(dir, "English", "5", more);
}

bool Showing(const nlohmann::json& windows, const std::string& name) {
    for (const auto& w : windows)
        if (w["name"] == name && w["showing"]) return true;
    return false;
}

const std::string kToRewardTab = "wait 3000\nclick MenuWnd/_Menu/_Reward\nwait 800\n";
// Watching a video to its end: the reward comes after a second, then the close button.
const std::string kWatch = "wait 1500\nclick AdOverlay/_TopBar/_CloseBtn\n";

TEST(RewardTab, EachWatchedVideoPaysAHundredAndAFailedOneNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> prefs;
        bool watched;
        int coins;
    };
    for (const Case& c :
         {Case{"two watched", {}, true, 300}, Case{"no fill", {"--pref", "AdFillRate=0"}, false, 100},
          Case{"closed before its impression", {"--pref", "AdEarlyCloseRate=100"}, false, 100}}) {
        SCOPED_TRACE(c.name);
        std::string script = kToRewardTab + "dump ui RewardWnd/_Panel/_LookAds/_Btn\n";
        for (int video = 0; video < 2; ++video) {
            script += "click RewardWnd/_Panel/_LookAds/_Btn\n";
            script += c.watched ? kWatch : "wait 1500\n";
            script += "wait 3000\n";
        }
        script += "dump windows\ndump prefs\nquit\n";
        const RunResult r = RunGame(Args(FreshDir("reward-video"), c.prefs), script);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto button = r.Dumps("ui");
        ASSERT_EQ(button.size(), 1u);
        EXPECT_EQ(button[0]["text"], "+100");
        EXPECT_EQ(r.Dumps("prefs").at(0).value("OrvoCoin", 100), c.coins);
        EXPECT_TRUE(Showing(r.Dumps("windows").at(0), "RewardWnd"));
    }
}

TEST(RewardTab, ThePackCountsDownFromADayAtEachStartAndPaysOnceEvenWithItsTimeShownAsUp) {
    const auto dir = FreshDir("reward-pack");
    const std::string openPack = kToRewardTab +
                                 "click RewardWnd/_Panel/_NewPlayer/_Btn\nwait 800\n"
                                 "dump ui NewPlayerWnd/_Content/_Time\n";
    const auto timeShown = [](const RunResult& r, size_t i) {
        const auto ui = r.Dumps("ui");
        return ui.size() > i ? ui[i]["text"].get<std::string>() : std::string("(none)");
    };
    // A first start looks and leaves it.
    RunResult first =
        RunGame(Args(dir), openPack + "click NewPlayerWnd/_BtmPanel/_CloseBtn\nwait 800\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(timeShown(first, 0).rfind("23:59:5", 0), 0u) << timeShown(first, 0);

    // The next start offers a full day again; the time set as up shows 00:00 and still pays, once.
    const std::string take = openPack +
                             "pref _BeginnerPackTime 5\nwait 2100\ndump ui NewPlayerWnd/_Content/_Time\n"
                             "click NewPlayerWnd/_Content/_Btn\n" +
                             kWatch +
                             "wait 6000\ndump windows\ndump prefs\n"
                             // The entry is dead now: a tap on its button opens nothing.
                             "dump ui RewardWnd/_Panel/_NewPlayer/_Btn\ntap 440 938\nwait 800\ndump windows\n"
                             "sync\nquit\n";
    RunResult second = RunGame(Args(dir), take);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(timeShown(second, 0).rfind("23:59:5", 0), 0u) << timeShown(second, 0);
    EXPECT_EQ(timeShown(second, 1), "00:00");
    const auto windows = second.Dumps("windows");
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_FALSE(Showing(windows[0], "NewPlayerWnd"));
    EXPECT_FALSE(Showing(windows[1], "NewPlayerWnd"));
    const auto prefs = second.Dumps("prefs").at(0);
    EXPECT_EQ(prefs.value("OrvoCoin", 100), 300);
    EXPECT_EQ(prefs.value("HEXA_DELETE_NUM", 5), 10);
    EXPECT_EQ(prefs.value("_HasBeginner", 0), 1);
    // The tap above lands on the pack's button.
    const auto button = second.Dumps("ui").at(2);
    EXPECT_LE(button["rx"].get<double>(), 440);
    EXPECT_GE(button["rx"].get<double>() + button["width"].get<double>(), 440);
    EXPECT_LE(button["ry"].get<double>(), 938);
    EXPECT_GE(button["ry"].get<double>() + button["height"].get<double>(), 938);

    // A later start: still taken, nothing more to pay.
    RunResult third =
        RunGame(Args(dir), kToRewardTab + "tap 440 938\nwait 800\ndump windows\ndump prefs\nquit\n");
    ASSERT_EQ(third.exitCode, 0) << third.err;
    EXPECT_FALSE(Showing(third.Dumps("windows").at(0), "NewPlayerWnd"));
    EXPECT_EQ(third.Dumps("prefs").at(0).value("OrvoCoin", 100), 300);
    EXPECT_EQ(third.Dumps("prefs").at(0).value("HEXA_DELETE_NUM", 5), 10);
}

}  // namespace
