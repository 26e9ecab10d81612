// The local game service and its adapter: what the SQLite file keeps, pages by span, sign-in, and
// what is sent only while signed in.

#include <fstream>

#include "ranking/RankingFixture.h"

namespace game::test {
namespace {

// Times in these tests are seconds of local wall-clock time, so each local day starts at a
// multiple of 86400 and no time zone or daylight saving shift enters the arithmetic.
constexpr int64_t kDay = 86400;
// 2026-12-30 12:00 local, a Wednesday.
constexpr int64_t kWed = 20817 * kDay + 12 * 3600;

// Returns a reference, so the fallback has to be static to outlive the call. A missing id is
// recorded as a non-fatal failure, because the fatal ASSERT macros cannot be used in a function
// that returns a value.
const LocalGameService::Achievement& Find(const LocalGameService& service, const std::string& id) {
    for (const auto& a : service.Achievements())
        if (a.id == id) return a;
    static const LocalGameService::Achievement none;
    ADD_FAILURE() << "no achievement " << id;
    return none;
}

TEST(LocalGameServiceSpan, DaysAndWeeksFollowTheLocalCalendar) {
    struct Case {
        int64_t time;
        TimeSpan span;
        bool in;
    };
    // Noon less twelve hours gives 00:00 on 30 December, and two days before that is Monday 28
    // December. That week ends on Sunday 3 January, so it also crosses the new year. Both spans
    // are half-open: the first second belongs to them, the second before does not, and Monday 4
    // January at 00:00 is already the next week.
    const int64_t midnight = kWed - 12 * 3600;
    const int64_t monday = midnight - 2 * kDay;
    const std::vector<Case> cases = {
        {kWed, TimeSpan::Daily, true},
        {midnight, TimeSpan::Daily, true},
        {midnight - 1, TimeSpan::Daily, false},
        {monday, TimeSpan::Weekly, true},
        {monday - 1, TimeSpan::Weekly, false},
        {monday + 7 * kDay - 1, TimeSpan::Weekly, true},
        {monday + 7 * kDay, TimeSpan::Weekly, false},
        {0, TimeSpan::AllTime, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalGameService::InSpan(c.time, kWed, c.span), c.in) << c.time << " span " << int(c.span);
}

TEST_F(RankingTest, ScoresAndStepsOutliveTheRunAndPagesGoBySpan) {
    StartService();
    SignIn();
    LocalGameService& service = adapter->Service();
    // The three hexa scores each fall out at a different span: 300 is from today, 900 from Tuesday
    // of the same week, 500 from the Wednesday before. The dice score of 42 must show up in none
    // of the hexa pages.
    service.SubmitScore(kHexaLeaderboardId, 300, kWed);
    service.SubmitScore(kHexaLeaderboardId, 900, kWed - kDay);  // Tuesday
    service.SubmitScore(kHexaLeaderboardId, 500, kWed - 7 * kDay);
    service.SubmitScore(kDiceLeaderboardId, 42, kWed);
    // Increments add up, 2 + 3 = 5 steps, while SetAchievementProgress with 100 completes the
    // achievement in one call.
    service.IncrementAchievement("ach_dice_king", 2);
    service.IncrementAchievement("ach_dice_king", 3);
    service.SetAchievementProgress("ach_natural", 100);

    // StartService destroys the old adapter together with its service, so the reference taken
    // above must not be used from here on. No flush is asked for on the old service: its scores
    // and steps have to be in the file by the time it is gone.
    StartService();  // the next run reads the file
    ASSERT_TRUE(adapter->Service().Loaded());
    const LocalGameService& again = adapter->Service();
    // The current time is handed in as kWed, so the pages don't depend on the day the test is run.
    // Entries come back highest first, not in the order they were submitted.
    auto values = [&](TimeSpan span) {
        std::vector<int64_t> v;
        for (const LeaderboardEntry& e : again.Page(kHexaLeaderboardId, span, 0, 30, kWed).entries)
            v.push_back(e.value);
        return v;
    };
    EXPECT_EQ(values(TimeSpan::Daily), (std::vector<int64_t>{300}));
    EXPECT_EQ(values(TimeSpan::Weekly), (std::vector<int64_t>{900, 300}));
    EXPECT_EQ(values(TimeSpan::AllTime), (std::vector<int64_t>{900, 500, 300}));
    ScorePage all = again.Page(kHexaLeaderboardId, TimeSpan::AllTime, 0, 30, kWed);
    ASSERT_TRUE(all.player.has_value());
    EXPECT_EQ(all.player->value, 900);
    // Ranks count from 1: the third entry, 300, has rank 3. The best entry also keeps its own
    // time, Tuesday, through the reload.
    EXPECT_EQ(all.entries[2].rank, 3);
    EXPECT_EQ(all.entries[0].time, kWed - kDay);

    EXPECT_EQ(Find(again, "ach_dice_king").steps, 5);
    EXPECT_TRUE(Find(again, "ach_natural").Done());
    EXPECT_FALSE(Find(again, "ach_growth").Done());
}

TEST_F(RankingTest, PagesAreAnsweredAtTheNextUpdateAndPageOnByToken) {
    StartService();
    SignIn();
    // Values run from 10 to 350. At 30 rows a page the first holds 350 down to 60, and the second
    // the remaining 50 down to 10.
    for (int i = 1; i <= 35; ++i) adapter->Service().SubmitScore(kDiceLeaderboardId, i * 10, kWed);
    std::vector<ScorePage> pages;
    adapter->LoadScores(kDiceLeaderboardId, StartKind::TopScores, TimeSpan::AllTime,
                        [&](const ScorePage& p) { pages.push_back(p); });
    // The callback must not run inside LoadScores. The answer waits for the adapter's Update,
    // which Frame calls.
    EXPECT_TRUE(pages.empty());
    Frame();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].entries.size(), 30u);
    EXPECT_EQ(pages[0].entries.front().value, 350);
    EXPECT_TRUE(pages[0].prevToken.empty());
    ASSERT_FALSE(pages[0].nextToken.empty());
    // The request allows 25 rows but only 5 are left, and ranks go on from the page before, so the
    // first is 31. The malformed token in the next call gets a log line and no callback, which is
    // why the page count stops at 2.
    adapter->LoadMoreScores(pages[0].nextToken, 25, [&](const ScorePage& p) { pages.push_back(p); });
    adapter->LoadMoreScores("not|a|token", 25, [&](const ScorePage& p) { pages.push_back(p); });
    Frame();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].entries.size(), 5u);
    EXPECT_EQ(pages[1].entries.front().rank, 31);
    EXPECT_EQ(LogCount("not a page token"), 1);
}

TEST_F(RankingTest, ADamagedFileIsKeptAsideAndAFreshOneStarted) {
    { std::ofstream(DbFile(), std::ios::binary) << std::string(4096, 'x'); }
    // The 4096 bytes of 'x' are no SQLite database. Opening it must set the old file aside under
    // the added suffix and leave a service that still accepts scores.
    StartService();
    SignIn();
    EXPECT_EQ(LogCount("is damaged"), 1);
    EXPECT_TRUE(std::filesystem::exists(DbFile().string() + ".damaged"));
    adapter->Service().SubmitScore(kHexaLeaderboardId, 70, kWed);
    // A second run finds the one score again, which shows that the replacement is a working file
    // on disk and not just a store in memory.
    StartService();
    EXPECT_EQ(adapter->Service().Page(kHexaLeaderboardId, TimeSpan::AllTime, 0, 30, kWed).entries.size(), 1u);
}

TEST_F(RankingTest, SilentSignInStartsAfterTwoSecondsAndARefusalLeavesReportsOut) {
    // The sign-in begins 2 s into the run and takes 300 ms, so it ends at about 2.3 s. The checks
    // sit on both sides of those moments: 1.9 s, 2.1 s and 2.5 s.
    StartService(300, true);
    StartManager();
    RunFor(1.9);
    EXPECT_EQ(adapter->Service().SignInsStarted(), 0);
    RunFor(0.2);
    EXPECT_EQ(adapter->Service().SignInsStarted(), 1);
    EXPECT_TRUE(adapter->SignInInProgress());
    RunFor(0.4);
    EXPECT_FALSE(adapter->SignInInProgress());
    EXPECT_FALSE(adapter->IsAuthenticated());

    MsgSender::SendStringLong(MsgID::ReportScore, kHexaLeaderboardId, 1200);
    adapter->SetAchievementStep("ach_growth", 1);
    // Flushing first makes the check of the next run meaningful: a score or step wrongly accepted
    // would now be in the file and turn up there.
    adapter->Service().Flush();
    EXPECT_TRUE(adapter->Service().Scores().empty());
    StartService();  // nothing reached the file either
    EXPECT_TRUE(adapter->Service().Scores().empty());
    for (const auto& a : adapter->Service().Achievements()) EXPECT_EQ(a.steps, 0) << a.id;
}

TEST_F(RankingTest, ReportScoreGoesToItsBoardOnlyWhenSignedIn) {
    StartService();
    StartManager();
    MsgSender::SendStringLong(MsgID::ReportScore, kDiceLeaderboardId, 10);  // before the sign-in
    SignIn();
    MsgSender::SendStringLong(MsgID::ReportScore, kDiceLeaderboardId, 20);
    MsgSender::SendStringLong(MsgID::ReportScore, kHexaLeaderboardId, 30);
    MsgSender::SendStringLong(MsgID::ReportScore, "board_nobody", 40);
    MsgSender::SendInt(MsgID::ReportScore, 50);  // wrong payload: refused by the typed handler
    // Of the five reports just two are stored. The 10 is dropped, not queued for after the
    // sign-in, 40 names an unknown board and 50 has the wrong payload. Scores are listed in the
    // order they arrived.
    const auto& scores = adapter->Service().Scores();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].board, kDiceLeaderboardId);
    EXPECT_EQ(scores[0].value, 20);
    EXPECT_EQ(scores[1].board, kHexaLeaderboardId);
    EXPECT_EQ(LogCount("no leaderboard board_nobody"), 1);
}

TEST_F(RankingTest, OpenSourcePhbDuringTheSilentSignInStartsNoSecondOne) {
    StartService(500);
    StartManager();
    // With a 500 ms delay the sign-in runs from 2.0 s to 2.5 s, so the message at 2.1 s lands in
    // the middle of it. The request is lost, not postponed: the player has to ask again once
    // signed in.
    RunFor(2.1);
    ASSERT_TRUE(adapter->SignInInProgress());
    MsgSender::SendNil(MsgID::OpenSourcePhb);
    RunFor(0.6);
    EXPECT_TRUE(adapter->IsAuthenticated());
    EXPECT_EQ(adapter->Service().SignInsStarted(), 1);
    EXPECT_EQ(ShowingWindows("GsBoardWnd"), 0);  // its callback never ran

    MsgSender::SendNil(MsgID::OpenSourcePhb);  // signed in: straight to the screen
    RunFor(0.4);
    EXPECT_EQ(ShowingWindows("GsBoardWnd"), 1);
    EXPECT_EQ(adapter->Service().SignInsStarted(), 1);
}

TEST_F(RankingTest, AchievementsAreReportedOnceEvenAcrossRuns) {
    StartService();
    SignIn();
    // A new tier adds its level to the achievement's steps, so reporting one twice would inflate
    // the total. The return value says whether the report was sent.
    EXPECT_TRUE(AchievementMap::Report(1801, "骰子王", 1));
    EXPECT_TRUE(AchievementMap::Report(1802, "骰子王", 2));
    EXPECT_FALSE(AchievementMap::Report(1802, "骰子王", 2));   // the same tier again
    EXPECT_FALSE(AchievementMap::Report(6, "", 0));            // no achievement
    EXPECT_TRUE(AchievementMap::Report(1601, "天生高手", 0));  // level 0 sets 100
    // The prefs are written out before the map's memory is cleared, so the finished tiers must be
    // recognised from what was stored.
    PlayerPrefsMgr::FlushNow();

    // Next run: the achievement tip reports the finished tiers again.
    AchievementMap::ResetForTests();
    StartService();
    SignIn();
    EXPECT_FALSE(AchievementMap::Report(1801, "骰子王", 1));
    EXPECT_FALSE(AchievementMap::Report(1802, "骰子王", 2));
    EXPECT_TRUE(AchievementMap::Report(1803, "骰子王", 3));
    adapter->Service().Flush();
    StartService();
    // A total of 6 proves that tiers 1 and 2 were counted once over both runs; counting them again
    // would give 9.
    EXPECT_EQ(Find(adapter->Service(), "ach_dice_king").steps, 1 + 2 + 3);
    EXPECT_TRUE(Find(adapter->Service(), "ach_natural").Done());
}

TEST_F(RankingTest, AnAchievementCompletedSignedOutIsReportedOnceSignedIn) {
    StartService(300, true);
    RunFor(2.5);
    ASSERT_FALSE(adapter->IsAuthenticated());
    EXPECT_FALSE(AchievementMap::Report(1401, "成长之路", 1));
    // A report that could not be sent must not be marked as done, otherwise the later one would be
    // taken for a repeat and the achievement lost. The map is not reset between the two services
    // here, so a wrong mark would still be in place.
    EXPECT_FALSE(AchievementMap::WasReported(1401));
    StartService();
    SignIn();
    EXPECT_TRUE(AchievementMap::Report(1401, "成长之路", 1));
    EXPECT_TRUE(AchievementMap::WasReported(1401));
}

}  // namespace
}  // namespace game::test
