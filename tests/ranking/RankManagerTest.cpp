// The rank manager's messages: the tracker of a run, the pages, the rank window and the service's
// own screens.
#include "ranking/RankingFixture.h"
#include "ui/widgets/Screenshot.h"

namespace game::test {
namespace {

// A service with players around ours, as a platform's would answer: a page centred on the player,
// signed in from the start, and a record of what the tracker asks for next.
class CrowdedService : public UserSDK {
  public:
    // Answers inside the call, where the adapter takes its sign-in delay first.
    bool Login_JinMo(BoolCallback callback) override {
        if (callback) callback(true);
        return true;
    }
    // Records the request as "board/start/span" with the enums as numbers, then answers at once
    // with the same page whatever was asked. Because of that the tracker tests can check ranks
    // right after BeginRealTimePhb without running a frame.
    void LoadScores(const std::string& id, StartKind start, TimeSpan span,
                    ScorePageCallback callback) override {
        loads.push_back(id + "/" + std::to_string(int(start)) + "/" + std::to_string(int(span)));
        if (callback) callback(page);
    }
    // Only records the request. The callback is not called, so the tracker keeps the entries it
    // has.
    void LoadMoreScores(const std::string& token, int rows, ScorePageCallback) override {
        more.push_back(token + "/" + std::to_string(rows));
    }
    // Gives a profile for the first id alone; with several ids the others stay without one, and an
    // empty list gets no answer.
    void LoadUsers(const std::vector<std::string>& ids, ProfilesCallback callback) override {
        if (callback && !ids.empty()) callback({{ids[0], "Mia", ""}});
    }
    ScorePage page;
    std::vector<std::string> loads, more;
};

LeaderboardEntry Entry(int64_t value, int64_t rank, std::string id = "other") {
    return {value, rank, std::move(id), {}, 0};
}

class TrackerTest : public RankingTest {
  protected:
    void SetUp() override {
        RankingTest::SetUp();
        // Entries are ordered from best to worst, and the player, with 200 at rank 15, stands just
        // below the last of them and is not in the list itself.
        crowd.page.entries = {Entry(1000, 11), Entry(800, 12), Entry(500, 13), Entry(300, 14)};
        crowd.page.player = Entry(200, 15, "me");
        crowd.page.prevToken = "page-before";
        // The holder is given the address of a member. The base TearDown clears it while this
        // fixture still exists, so it does not outlast the service.
        GameServicesHolder::SetSdk(&crowd);
        StartManager();
        tips_ = platform::Log::Subscribe([](const std::string&, const std::string&, platform::LogType) {});
        // Tips are caught as they pass over the bus, so no window has to show them. Messages with
        // another id or without an int payload are ignored.
        MessageBus::SetTracer([this](const IMessage& m) {
            if (auto* tip = dynamic_cast<const MsgInt*>(&m); tip && m.GetId() == MsgID::ShowScoreTip)
                tips.push_back(tip->Value);
        });
    }
    void TearDown() override {
        // The tracer captures this fixture, so it goes first, before the base class takes the
        // manager and windows down.
        MessageBus::SetTracer(nullptr);
        RankingTest::TearDown();
    }
    // Returns -1 when nothing answers or the answer is not a long, which keeps a missing handler
    // apart from the tracker's own 0.
    static int64_t Ask(MsgID id) {
        auto* r = dynamic_cast<MsgRstLong*>(MsgSender::SendNil(id));
        return r ? r->AsLong() : -1;
    }
    CrowdedService crowd;
    std::vector<int> tips;
    platform::LogSubscription tips_;
};

// A score or a refresh without a begun board must neither load a page nor raise a tip, even for
// 5000, which would beat every entry of the page.
TEST_F(TrackerTest, BeforeTheFirstBeginEveryAnswerIsZero) {
    MsgSender::SendInt(MsgID::CompareScore, 5000);
    MsgSender::SendNil(MsgID::RefashPhb);
    EXPECT_EQ(Ask(MsgID::GetRank), 0);
    EXPECT_EQ(Ask(MsgID::GetMyRank), 0);
    EXPECT_EQ(Ask(MsgID::GetPreScore), 0);
    EXPECT_TRUE(crowd.loads.empty());
    EXPECT_TRUE(tips.empty());
}

TEST_F(TrackerTest, ComparePassesEntriesAndTipsAtMostEveryTwentySeconds) {
    MsgSender::SendString(MsgID::BeginRealTimePhb, kHexaLeaderboardId);
    ASSERT_EQ(crowd.loads, (std::vector<std::string>{std::string(kHexaLeaderboardId) + "/2/3"}));
    // The next entry to beat is the lowest one at or above the player's 200.
    EXPECT_EQ(Ask(MsgID::GetMyRank), 15);
    EXPECT_EQ(Ask(MsgID::GetPreScore), 300);
    EXPECT_EQ(Ask(MsgID::GetRank), 15);

    // Each step runs the clock for waitSec, sends the score, then checks the answers. The tips
    // field lists all tips since the start, not just those of the step.
    struct Step {
        int score;
        double waitSec;
        int64_t rank, preScore;
        std::vector<int> tips;
    };
    // Passing an entry takes over its rank and makes the one above it the next target: 350 beats
    // the 300 at rank 14, so the player is 14th with 500 to beat. A tip held back by the time
    // limit is dropped, not sent later: rank 13 never appears, and 900 tips 12 because 26 s have
    // gone by since the first tip.
    const std::vector<Step> steps = {
        {250, 0, 15, 300, {}},            // below everyone still
        {350, 0, 14, 500, {14}},          // passes rank 14: a tip
        {600, 5, 13, 800, {14}},          // passes rank 13, too soon for another tip
        {700, 0, 13, 800, {14}},          // nothing passed
        {900, 21, 12, 1000, {14, 12}},    // 20 s later the next pass tips again
        {2000, 21, 11, 0, {14, 12, 11}},  // top of the page: nothing left to beat
    };
    for (const Step& s : steps) {
        // A wait of 0 runs no frame at all, so the score is compared at the same clock time as the
        // step before.
        RunFor(s.waitSec);
        MsgSender::SendInt(MsgID::CompareScore, s.score);
        EXPECT_EQ(Ask(MsgID::GetRank), s.rank) << s.score;
        EXPECT_EQ(Ask(MsgID::GetPreScore), s.preScore) << s.score;
        EXPECT_EQ(tips, s.tips) << s.score;
    }
    // The tracker's target stays at the last entry beaten, although GetPreScore already answers 0
    // for nothing left.
    EXPECT_EQ(RankTracker::ScoreToBeat, 1000);

    // Past the page: the scores before it are asked for, 25 rows.
    MsgSender::SendNil(MsgID::RefashPhb);
    EXPECT_EQ(crowd.more, (std::vector<std::string>{"page-before/25"}));

    // The same board again with the player known loads nothing.
    MsgSender::SendString(MsgID::BeginRealTimePhb, kHexaLeaderboardId);
    // Compare the next test, where the first answer had no player and the same board is loaded
    // again.
    EXPECT_EQ(crowd.loads.size(), 1u);
}

TEST_F(TrackerTest, AnEmptyAnswerChangesNothingAndTheTopPlayerNeedsNoMore) {
    // With neither entries nor a player in the answer the rank stays 0 and the board does not
    // count as loaded, so the second begin below asks the service again and gets the filled page.
    crowd.page = {};
    MsgSender::SendString(MsgID::BeginRealTimePhb, kDiceLeaderboardId);
    EXPECT_EQ(Ask(MsgID::GetRank), 0);
    crowd.page.entries = {Entry(90, 1, "me")};
    crowd.page.player = Entry(90, 1, "me");
    // A token for earlier scores is on offer, but at rank 1 nobody stands above the player, so the
    // refresh must not follow it.
    crowd.page.prevToken = "x";
    MsgSender::SendString(MsgID::BeginRealTimePhb, kDiceLeaderboardId);
    MsgSender::SendInt(MsgID::CompareScore, 100);
    MsgSender::SendNil(MsgID::RefashPhb);
    EXPECT_TRUE(crowd.more.empty());
}

TEST_F(RankingTest, GetPhbInfoAnswersThePageAndKeepsACallbackThatAsks) {
    StartService();
    StartManager();
    int calls = 0;
    // Returning true keeps the filter registered, so it runs again whenever its page is filled. It
    // is handed span 2 for the page asked for as 1: page indexes start at 0, the span numbers do
    // not.
    PhbFilter keep = [&](int span, const LeaderboardEntry*, const std::vector<LeaderboardEntry>* entries) {
        ++calls;
        EXPECT_EQ(span, 2);
        EXPECT_NE(entries, nullptr);
        return true;
    };
    // The filter is called once during the send, with an entry list that is not null even though
    // no scores were loaded.
    auto* r = MsgSender::Send(MsgPhbCb::Get(MsgID::GetPhbInfo, kDiceLeaderboardId, 1, keep));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->AsBool());
    EXPECT_EQ(calls, 1);
    // Filling the page, even with an empty one, calls the kept filter a second time.
    manager->Board(kDiceLeaderboardId)->Fill(1, ScorePage{});
    EXPECT_EQ(calls, 2);

    // Valid pages are 0 to 2. One step outside on either side is answered with false and a log
    // line, and the filter is not called, so the count stays at 2.
    for (int bad : {-1, 3}) {
        auto* refused = MsgSender::Send(MsgPhbCb::Get(MsgID::GetPhbInfo, kDiceLeaderboardId, bad, keep));
        ASSERT_NE(refused, nullptr);
        EXPECT_FALSE(refused->AsBool());
    }
    MsgSender::Send(MsgPhbCb::Get(MsgID::GetPhbInfo, "board_nobody", 0, keep));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(LogCount("no page -1"), 1);
    EXPECT_EQ(LogCount("no page 3"), 1);
    EXPECT_EQ(LogCount("no leaderboard board_nobody"), 1);
}

// Scores of both modes today, earlier this month and last month.
void Seed(LocalGameService& service, int64_t now) {
    // The times are relative to now, so which day, week or month they fall in depends on the
    // clock. Seen from noon on 30 December, 3120 is from the 25th, 402 from the 21st and 4100 from
    // 20 November.
    service.SubmitScore(kHexaLeaderboardId, 1280, now - 3600);
    service.SubmitScore(kHexaLeaderboardId, 2450, now - 600);
    service.SubmitScore(kHexaLeaderboardId, 3120, now - 5 * 86400);
    service.SubmitScore(kHexaLeaderboardId, 4100, now - 40 * 86400);
    service.SubmitScore(kDiceLeaderboardId, 186, now - 300);
    service.SubmitScore(kDiceLeaderboardId, 402, now - 9 * 86400);
}

TEST_F(RankingTest, RankWindowOpensOnceAndShowsTheTabsRows) {
    // The clock is fixed before the scores are seeded, otherwise the rows of each tab would change
    // with the date of the run. In std::tm years count from 1900 and months from 0, so 11 is
    // December.
    std::tm start{};
    start.tm_year = 2026 - 1900;
    start.tm_mon = 11;
    start.tm_mday = 30;
    start.tm_hour = 12;
    platform::Time::FixLocalNow(start);
    StartService();
    StartManager();
    SignIn();
    Seed(adapter->Service(), static_cast<int64_t>(platform::Time::LocalNowSeconds()));

    MsgSender::SendNil(MsgID::OpenPhb);
    // The second message must find the window already open and not add another.
    MsgSender::SendNil(MsgID::OpenPhb);
    RunFor(0.5);
    EXPECT_EQ(ShowingWindows("RankWnd"), 1);
    RankWnd* wnd = manager->Window();
    ASSERT_NE(wnd, nullptr);
    auto rows = [&] {
        std::vector<std::pair<bool, int64_t>> out;
        for (const auto& r : wnd->Rows()) out.push_back({r.dice, r.entry.value});
        return out;
    };
    using Rows = std::vector<std::pair<bool, int64_t>>;
    // Dice rows come first, then hexa rows, each group from its highest score down; the flag in
    // the pair is true for dice.
    EXPECT_EQ(rows(), (Rows{{true, 186}, {false, 2450}, {false, 1280}}));
    Screenshot shot;
    shot.Take("rank_wnd_en");

    TapCentre(wnd->GetView()->GetChild("_Btn2"));
    RunFor(0.1);
    EXPECT_EQ(wnd->Tab(), 2);
    // The month's tab adds 402 and 3120 and leaves out the 4100 from November.
    EXPECT_EQ(rows(), (Rows{{true, 402}, {true, 186}, {false, 3120}, {false, 2450}, {false, 1280}}));
    LanguageMgr::SetLanguage("Arabic");
    RunFor(0.1);
    shot.Take("rank_wnd_ar");

    MsgSender::SendNil(MsgID::ClosePhb);
    RunFor(0.5);
    EXPECT_EQ(ShowingWindows("RankWnd"), 0);
    // Closing drops the manager's window, so wnd is stale from here on, and the next OpenPhb has
    // to build a new one.
    EXPECT_EQ(manager->Window(), nullptr);
    MsgSender::SendNil(MsgID::OpenPhb);
    RunFor(0.5);
    EXPECT_EQ(ShowingWindows("RankWnd"), 1);
    platform::Time::Reset();
}

TEST_F(RankingTest, TheServiceScreensShowBoardsAndBadges) {
    StartService();
    StartManager();
    SignIn();
    // The clock is not fixed here. The checks below count all four hexa scores, the one from 40
    // days ago included, so they hold on whatever date the test runs.
    Seed(adapter->Service(), static_cast<int64_t>(platform::Time::LocalNowSeconds()));
    AchievementMap::Report(1801, "骰子王", 1);
    AchievementMap::Report(1802, "骰子王", 2);
    // Ids 1101 to 1106 carry levels 1 to 6, which finishes this achievement. The other two are
    // only begun, so the count below is 1 of 10.
    for (int id = 1101; id <= 1106; ++id) AchievementMap::Report(id, "时光旅行", id - 1100);
    AchievementMap::Report(1401, "成长之路", 1);

    Screenshot shot;
    for (const char* language : {"English", "Arabic"}) {
        LanguageMgr::SetLanguage(language);
        MsgSender::SendNil(MsgID::OpenSourcePhb);
        RunFor(0.5);
        ASSERT_EQ(ShowingWindows("GsBoardWnd"), 1);
        GsBoardWnd* boards = nullptr;
        for (WindowBase* w : windows->Windows())
            if (w->WndName() == "GsBoardWnd") boards = dynamic_cast<GsBoardWnd*>(w);
        ASSERT_NE(boards, nullptr);
        EXPECT_EQ(boards->Shown().entries.size(), 4u);
        EXPECT_EQ(boards->Shown().player->value, 4100);
        shot.Take(std::string("gs_board_") + language);

        TapCentre(boards->GetView()->GetChild("_Achievements"));
        RunFor(0.5);
        ASSERT_EQ(ShowingWindows("GsAchieveWnd"), 1);
        // The achievements window opens over the boards, so it is the top window at this point.
        gui::GComponent* top = windows->TopWindow()->GetView();
        auto* list = top->GetChildAs<gui::GList>("_List");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->numItems(), 10);
        EXPECT_EQ(top->GetChild("_Count")->text(), "1 / 10");  // the six tiers of the time traveller
        shot.Take(std::string("gs_achievements_") + language);
        // Both windows are closed, the upper one first, so that the next language starts with none
        // showing and builds its views anew.
        windows->TopWindow()->CloseNow();
        boards->CloseNow();
        RunFor(0.1);
    }
}

}  // namespace
}  // namespace game::test
