// Scores and their notices, the saved records and their restore, the delete tool's count.
#include "hexa/HexaFixture.h"

namespace game::test {
namespace {

TEST_F(HexaRulesTest, NewBestNoticesFollowTheRunCountTheThresholdAndOncePerRun) {
    // One row per run: the score is ten times nums, so 60 gives 600, above the 500 limit, and 40
    // gives 400, below it. The last three fields are the expected number of notices and whether
    // the score is reported.
    struct Case {
        int runCount;
        int nums;  // placed numbers, one AddScore each of num (x10)
        int newScore, today, reports;
    };
    // Runs 1-2: no notice but the score is reported; run 3: once per run, only above 500.
    const Case cases[] = {{1, 60, 0, 0, 1}, {2, 60, 0, 0, 1}, {3, 40, 0, 0, 1}, {3, 60, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runCount);
        // The log and both stored bests are cleared for each row; otherwise the 600 of an earlier
        // row would hide the new best of a later one.
        sent.clear();
        PlayerPrefsMgr::SetInt("HEXA_BEST_SCORE", 0);
        PlayerPrefsMgr::SetInt(HexaRunState::TodayKey(), 0);
        HexaRunState::ResetRun();
        // Set after ResetRun, so the row's run count stands whatever the reset does.
        HexaRunState::RunCount = c.runCount;
        HexaRunState::AddScore(c.nums);
        // A second, small gain in the same run: it raises the best again but must not bring a
        // second notice.
        HexaRunState::AddScore(1);
        EXPECT_EQ(Count(MsgID::OpenHexaNewScore), c.newScore);
        EXPECT_EQ(Count(MsgID::OpenHexaTodayNewScore), c.today);
        // Each of the two gains sends its own report, and its own score message.
        EXPECT_EQ(Count(MsgID::ReportScore), 2 * c.reports);
        EXPECT_EQ(Count(MsgID::HexaScore), 2);
    }
}

TEST_F(HexaRulesTest, PassingTheBestAndTheDaysThousandAtOnceShowsOnlyTheBestNotice) {
    HexaRunState::RunCount = 3;
    HexaRunState::AddScore(120);  // 1200: new best above 500 and the day's 1000 in one change
    HexaRunState::AddScore(5);
    EXPECT_EQ(Count(MsgID::OpenHexaNewScore), 1);
    EXPECT_EQ(Count(MsgID::OpenHexaTodayNewScore), 0);
    // 1200 from the first gain plus 50 from the second.
    EXPECT_EQ(HexaRunState::TodayBest(), 1250);
    // Zero and negative amounts add nothing and return 0.
    EXPECT_EQ(HexaRunState::AddScore(0), 0);
    EXPECT_EQ(HexaRunState::AddScore(-3), 0);

    // A later run under the best still gets the day's notice once past 1000 when the day is new.
    PlayerPrefsMgr::SetInt(HexaRunState::TodayKey(), 0);
    HexaRunState::ResetRun();
    sent.clear();
    // 1100 is past the day's 1000 but under the best of 1250, so only the day's notice is due; the
    // next gain, to 1110, must stay quiet.
    HexaRunState::AddScore(110);
    HexaRunState::AddScore(1);
    EXPECT_EQ(Count(MsgID::OpenHexaTodayNewScore), 1);
    EXPECT_EQ(Count(MsgID::OpenHexaNewScore), 0);
}

TEST_F(HexaRulesTest, TheDeleteToolCountNeverGoesBelowZero) {
    EXPECT_EQ(HexaRunState::DeleteCount(), 5);
    // Taking 7 from 5 stops at 0 and keeps no debt, which is why adding 3 afterwards gives 3 and
    // not 1. The count also survives ResetRun.
    HexaRunState::AddNum(-7);
    EXPECT_EQ(HexaRunState::DeleteCount(), 0);
    HexaRunState::AddNum(3);
    HexaRunState::ResetRun();
    EXPECT_EQ(HexaRunState::DeleteCount(), 3);
}

TEST_F(HexaRulesTest, BoardRecordsParseOrAreRefused) {
    // An entry reads key:number:kind.
    EXPECT_EQ(BoardRecord::Format({{3, 2, 0}, {4, 5, 1}}), "{\"target\":[\"3:2:0\",\"4:5:1\"]}");
    const auto ok = BoardRecord::Parse("{\"target\":[\"3:2:0\",\"4:5:1\"]}");
    ASSERT_TRUE(ok.has_value());
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[1].key, 4);
    EXPECT_EQ((*ok)[1].kind, 1);
    EXPECT_TRUE(BoardRecord::Parse("")->empty());
    EXPECT_TRUE(BoardRecord::Parse("{\"target\":[]}")->empty());
    // One bad entry refuses the whole record. Keys run from 1 to 23, numbers from 1 to 119 and
    // kinds from 0 to 3. Each entry needs exactly three plain integers with no spaces, and a
    // number too large for an int is refused rather than wrapped.
    for (const char* bad :
         {"{", "[1,2]", "{\"target\":5}", "{\"target\":[3]}", "{\"target\":[\"3:2\"]}",
          "{\"target\":[\"3:2:0:1\"]}", "{\"target\":[\"a:2:0\"]}", "{\"target\":[\"3: 2:0\"]}",
          "{\"target\":[\"0:2:0\"]}", "{\"target\":[\"24:2:0\"]}", "{\"target\":[\"3:0:0\"]}",
          "{\"target\":[\"3:120:0\"]}", "{\"target\":[\"3:2:4\"]}", "{\"target\":[\"3:2:-1\"]}",
          "{\"target\":[\"3:99999999999:0\"]}"}) {
        EXPECT_FALSE(BoardRecord::Parse(bad).has_value()) << bad;
    }
}

TEST_F(HexaRulesTest, RestorePutsTheBoardBackWithoutBombsAndABadRecordStartsFresh) {
    // All three entries are valid, but kind 3 is a bomb and is left out of the restored board.
    PlayerPrefsMgr::SetString("HEXA_BLOCK_RECORD", "{\"target\":[\"3:2:0\",\"4:5:1\",\"9:99:3\"]}");
    EXPECT_TRUE(HexaRunState::Restore());
    EXPECT_EQ(Board(), (std::map<int, int>{{3, 2}, {4, 5}}));
    EXPECT_EQ(HexaBoard::TryGetBlock(4)->_BLOCK_MODE, BlockKind::STAR);

    HexaBoard::ClearAll();
    // Kind 9 is out of range, so the good entry for cell 3 is not restored either: the board is
    // filled completely or not at all.
    PlayerPrefsMgr::SetString("HEXA_BLOCK_RECORD", "{\"target\":[\"3:2:0\",\"4:5:9\"]}");
    EXPECT_FALSE(HexaRunState::Restore());
    EXPECT_TRUE(Board().empty());

    PlayerPrefsMgr::SetString("HEXA_BLOCK_RECORD", "");
    EXPECT_FALSE(HexaRunState::Restore());
    PlayerPrefsMgr::SetString("HEXA_BLOCK_RECORD", "{\"target\":[]}");
    // A valid record with no blocks also returns false, so false means there is nothing to
    // continue from, not only that the record was damaged.
    EXPECT_FALSE(HexaRunState::Restore());
}

TEST_F(HexaRulesTest, RewardedNumbersComeOncePerRunAndABadRecordReadsEmpty) {
    EXPECT_EQ(MergeNumRecord::Parse("{\"keys\":[8,9],\"values\":[1,1]}"), (std::set<int>{8, 9}));
    EXPECT_TRUE(MergeNumRecord::Parse("{\"keys\":[8,\"x\"]}").empty());
    EXPECT_TRUE(MergeNumRecord::Parse("nonsense").empty());
    HexaRunState::ClearMergeNums();
    // Numbers below 8 earn no reward. From 8 on, the first time in a run returns true and a repeat
    // returns false.
    EXPECT_FALSE(HexaRunState::NewRewardedNumber(7));
    EXPECT_TRUE(HexaRunState::NewRewardedNumber(8));
    EXPECT_FALSE(HexaRunState::NewRewardedNumber(8));
    // The number is saved as soon as it is rewarded, so a restart in the middle of a run can't pay
    // it twice.
    EXPECT_EQ(PlayerPrefsMgr::GetString("HEXA_MERGE_NUM"), "{\"keys\":[8],\"values\":[1]}");
    PlayerPrefsMgr::SetString("HEXA_MERGE_NUM", "{broken");
    // Loading a damaged record also drops what was held in memory, so 8 counts as new again.
    HexaRunState::LoadMergeNums();
    EXPECT_TRUE(HexaRunState::NewRewardedNumber(8));
}

TEST_F(HexaRulesTest, AFullBoardEndsTheRunAfterThreeContinues) {
    // The windows' parts are played by the callbacks the messages carry.
    struct Flow : MessageReceiver {
        std::vector<MsgID> opened;
        int continuesOffered = 0;
        Flow() {
            // One handler serves three messages. It captures id by value, since the loop variable
            // is gone when a message arrives.
            for (MsgID id : {MsgID::OpenHexaNullStep, MsgID::OpenHexaContinueWnd, MsgID::OpenHexaGameOverWnd})
                RegisterHandler<MsgInt2Cb>(id, [this, id](MsgInt2Cb& m) {
                    opened.push_back(id);
                    if (id == MsgID::OpenHexaContinueWnd) ++continuesOffered;
                    // Decline the continue, close the notices.
                    if (m.Cb) m.Cb();
                    return MsgRstInt::Done();
                });
            RegisterHandler<MsgCallBackBool>(MsgID::OpenExp, [this](MsgCallBackBool& m) {
                opened.push_back(MsgID::OpenExp);
                if (m._Cb) m._Cb(true);
                return MsgRstInt::Done();
            });
        }
    } flow;
    // Three lives stand for three continues already used up.
    PlayerPrefsMgr::SetInt("HEXA_LIVE", 3);
    HexaRunState::GameOver();
    EXPECT_TRUE(BlockGenerator::InputLocked);
    EXPECT_EQ(flow.continuesOffered, 0);  // the fourth full board goes straight to the end
    // The whole path ran inside the GameOver call, because each callback was answered at once.
    EXPECT_EQ(flow.opened,
              (std::vector<MsgID>{MsgID::OpenHexaNullStep, MsgID::OpenExp, MsgID::OpenHexaGameOverWnd}));
    EXPECT_EQ(Count(MsgID::HexaReStart), 1);
    EXPECT_EQ(HexaRunState::GamesOver, 1);

    flow.opened.clear();
    PlayerPrefsMgr::SetInt("HEXA_LIVE", 0);
    // With no continue used, the offer is made once. Declining it still ends the run, raises the
    // lives from 0 to 1 and wipes the saved board.
    HexaRunState::GameOver();
    EXPECT_EQ(flow.continuesOffered, 1);
    EXPECT_EQ(HexaRunState::Lives(), 1);
    EXPECT_EQ(PlayerPrefsMgr::GetString("HEXA_BLOCK_RECORD"), "");
}

}  // namespace
}  // namespace game::test
