// Coins, levels, the online reward and the daily tasks, driven headless as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

std::vector<std::string> Args(const std::filesystem::path& dir,
                              const std::string& now = "2026-03-10T12:00:00") {
    // The day's sign-in gift counts as taken (a saved day ahead of today) and the rating/share ask is
    // off, so nothing covers the menu.
    return {"--headless",     "--data-dir", dir.string(),     "--seed",      "5",
            "--now",          now,          "--pref",         "AutoFirst=1", "--pref",
            "_SignDay=99999", "--pref",     "_StartPrompt=0", "--script",    "-"};
}

std::vector<nlohmann::json> Sent(const testing_support::RunResult& r, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& line : r.Lines("MSG ")) {
        auto j = nlohmann::json::parse(line.substr(4));
        if (j["name"] == name) out.push_back(j["payload"]);
    }
    return out;
}

bool Showing(const nlohmann::json& dump, const std::string& name) {
    for (const auto& w : dump["windows"])
        if (w["name"] == name && w["showing"]) return true;
    return false;
}

// The saved task with that id.
nlohmann::json SavedTask(const nlohmann::json& prefs, int id) {
    const auto list = nlohmann::json::parse(prefs["prefs"]["TaskDataMgr"].get<std::string>());
    for (const auto& t : list["target"])
        if (t["_TaskID"] == id) return t;
    return {};
}

// A touch on an empty spot of the menu now and then, so a long wait does not count as idle.
std::string WaitActive(int seconds) {
    std::string script;
    for (int left = seconds; left > 0; left -= 200)
        script += "wait " + std::to_string(std::min(left, 200) * 1000) + "\ntap 700 590\n";
    return script;
}

}  // namespace

TEST(Economy, AFreshInstallHasAHundredCoinsThatCanAllBeSpentButNotOneMore) {
    auto dir = FreshDir("economy-coins");
    auto r = RunGame(Args(dir),
                     "wait 1500\nsend OpenShop\nwait 500\ntrace msgs on\nsend UseCoin 100\n"
                     "wait 100\ndump ui MenuWnd/_CoinBtn\ndump ui ShopWnd/_CoinBtn\nsend UseCoin 1\n"
                     "wait 1200\ndump prefs\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    // Every open coin button follows the balance.
    EXPECT_EQ(dumps[0]["ui"]["text"], "0");
    EXPECT_EQ(dumps[1]["ui"]["text"], "0");
    EXPECT_EQ(dumps[2]["prefs"]["OrvoCoin"], 0);
    auto refreshes = Sent(r, "RefashCoin");
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0]["Value"], 0);
    auto progress = Sent(r, "CompleteTask");
    ASSERT_GE(progress.size(), 1u);
    EXPECT_EQ(progress[0]["Type"], 13);  // LJ_UseCoin
    EXPECT_EQ(progress[0]["Value"], 100);
    // The refused one sent nothing more.
    EXPECT_EQ(std::count_if(progress.begin(), progress.end(), [](const auto& p) { return p["Type"] == 13; }),
              1);
}

TEST(Economy, AGrantWorthTwoLevelsClimbsTwiceAndReportsTheFinalLevelEachTime) {
    auto dir = FreshDir("economy-levels");
    // The curve starts 20, 30: 53 experience is two levels and 3 over.
    auto r = RunGame(Args(dir),
                     "wait 1500\ntrace msgs on\nsend UpLv 53\ntrace msgs off\nwait 1200\ndump prefs\n"
                     "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> levels;
    for (const auto& p : Sent(r, "CompleteTask"))
        if (p["Type"] == 21) levels.push_back(p);
    ASSERT_EQ(levels.size(), 2u) << r.out;
    for (const auto& p : levels) {
        EXPECT_EQ(p["Value"], 3);
        EXPECT_EQ(p["IsAdd"], false);
    }
    auto dumps = r.Dumps();
    EXPECT_EQ(dumps.back()["prefs"]["ExpSys_CurLv"], 3);
    EXPECT_EQ(dumps.back()["prefs"]["ExpSys_CurExp"], 3);
}

TEST(Economy, OnlineRewardWaitsTenMinutesThenPaysFiftyAndWaitsAgain) {
    auto dir = FreshDir("economy-online");
    const std::string script =
        "wait 1500\nsend OpenOnlineWnd\nwait 500\ndump windows\n" + WaitActive(600) +
        "send OpenOnlineWnd\nwait 500\ndump windows\nclick BoxWnd/_Content/_Claim\n"
        "wait 3000\nsend OpenOnlineWnd\nwait 500\ndump windows\nwait 1200\ndump prefs\nquit\n";
    auto r = RunGame(Args(dir), script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    EXPECT_FALSE(Showing(dumps[0], "BoxWnd")) << dumps[0].dump();
    EXPECT_TRUE(Showing(dumps[1], "BoxWnd")) << dumps[1].dump();
    EXPECT_FALSE(Showing(dumps[2], "BoxWnd")) << dumps[2].dump();
    EXPECT_EQ(dumps[3]["prefs"]["OrvoCoin"], 150);
}

TEST(Economy, ADailyTaskClaimedTodayStartsAgainTomorrowAndAReachedOneStaysFrozenToday) {
    auto dir = FreshDir("economy-tasks");
    // Popup task window: the reached login daily leads the list; its Claim button is the first row's.
    auto day1 = RunGame(Args(dir),
                        "wait 1500\nsend OpenTaskWnd\nwait 800\ntap 572 736\nwait 3000\ndump prefs\n"
                        "quit\n");
    ASSERT_EQ(day1.exitCode, 0) << day1.err;
    auto first = day1.Dumps().back();
    EXPECT_EQ(SavedTask(first, 1)["_Claimed"], true) << first.dump();
    EXPECT_EQ(first["prefs"]["OrvoCoin"], 150);
    EXPECT_EQ(first["prefs"]["PROGRESS_3_ABC"], 1);

    // Later the same day the reached login daily takes no more progress.
    auto again = RunGame(Args(dir, "2026-03-10T18:00:00"), "wait 1500\ndump prefs\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    auto sameDay = again.Dumps().back();
    EXPECT_EQ(SavedTask(sameDay, 1)["_Claimed"], true);
    EXPECT_EQ(SavedTask(sameDay, 1)["_Progress"], 1);     // the second start's login did not count
    EXPECT_EQ(SavedTask(sameDay, 1001)["_Progress"], 1);  // one login day

    auto day2 = RunGame(Args(dir, "2026-03-11T09:00:00"), "wait 1500\ndump prefs\nquit\n");
    ASSERT_EQ(day2.exitCode, 0) << day2.err;
    auto next = day2.Dumps().back();
    const auto login = SavedTask(next, 1);
    EXPECT_EQ(login["_Claimed"], false) << login.dump();
    EXPECT_EQ(login["_Progress"], 1);  // today's login counted
    EXPECT_EQ(login["_Time"], 70);
    EXPECT_EQ(SavedTask(next, 1001)["_Progress"], 2);
}
