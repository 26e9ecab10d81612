/*
 * Plays whole moves on the 5x5 board: Lay places dice, Deal sets the piece, Drop lands it and Run
 * lets time pass. A cell's key is 100 * X + Y, so 203 is column 2, row 3. Merging goes in timed
 * steps, and a short Run stops after the first step while a long one reaches the end of the chain.
 * Score, status and generator are static state that carries over between the phases of a test. The
 * callbacks kept by the bus stand in for the player closing a window.
 */
#include "DiceTestFixture.h"

namespace game::test {
namespace {

// One drop and its outcome. For SideBySide the drop scores its face, 2, and the merge of three 2s
// adds 3 * 2 + 2, which makes 10.
struct MergeCase {
    const char* name;
    std::vector<std::pair<int, int>> board;
    int dropKey;
    int dropFace;
    std::map<int, int> after;
    int points;  // score gained, the dropped face included
};

class DiceMergeCases : public DiceTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(DiceMergeCases, ChainEndsWithTheBoardAndScoreExpected) {
    const MergeCase& c = GetParam();
    for (auto [key, face] : c.board) Lay({{key, face}});
    Deal(true, c.dropFace);
    Drop(c.dropKey);
    Run(4);
    EXPECT_EQ(Board(), c.after);
    EXPECT_EQ(DiceRunState::Score(), c.points);
    // Nothing left pending shows that the chain ended within the time given, so the board above is
    // final.
    EXPECT_EQ(DiceMerge::PendingSteps, 0);
}

// In SquareOfFour the die at 0 is reached through both 1 and 100 but counts once: 4 * 3 + 6 = 18.
// Three 6s leave a 7 on the drop cell, while three 7s leave nothing. In the last case the dropped
// 5 touches no other die, yet the three 1s still merge, on their middle cell.
INSTANTIATE_TEST_SUITE_P(
    Board, DiceMergeCases,
    ::testing::Values(
        MergeCase{"SideBySide", {{100, 2}, {200, 2}}, 300, 2, {{300, 3}}, 2 + 3 * 2 + 2},
        MergeCase{"DiagonalNeverMerges", {{0, 1}, {100, 1}}, 201, 1, {{0, 1}, {100, 1}, {201, 1}}, 1},
        // The 1 at 101 touches two 2s, so it lands there, becomes a 2 and merges on: 5 + 8 + the drop.
        MergeCase{
            "LandingByChainPotential", {{101, 1}, {201, 1}, {102, 2}, {103, 2}}, 301, 1, {{101, 3}}, 14},
        MergeCase{"SquareOfFourCountsEachOnce", {{0, 3}, {1, 3}, {100, 3}}, 101, 3, {{101, 4}}, 3 + 18},
        MergeCase{"SixesMakeASeven", {{0, 6}, {1, 6}}, 2, 6, {{2, 7}}, 6 + 98},
        MergeCase{"SevensLeaveTheBoard", {{0, 7}, {1, 7}, {400, 1}}, 2, 7, {{400, 1}}, 7 + 194},
        MergeCase{"GroupAnywhereOnTheBoard", {{0, 1}, {1, 1}, {2, 1}}, 404, 5, {{1, 2}, {404, 5}}, 5 + 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiceTest, PairFeedingTwoGroupsMergesTheLowerFaceFirst) {
    // After the drop both groups are ready: 1s on 0, 1 and 101, 2s on 201, 300 and 301. Taking the
    // 2s first would leave a 3 and a 2 on the board instead of a single 3.
    Lay({{0, 1}, {1, 1}, {300, 2}, {301, 2}});
    Deal(false, 1, 2);  // rotation 0: FaceA on the lower X
    Drop(101, 201);
    Run(0.15f);
    // First step: the 1s became a 2 on 101 (it touches the 2 just dropped on 201).
    EXPECT_EQ(Board(), (std::map<int, int>{{101, 2}, {201, 2}, {300, 2}, {301, 2}}));
    Run(3);
    EXPECT_EQ(Board(), (std::map<int, int>{{101, 3}}));
    EXPECT_EQ(DiceMerge::Chain, 2);
    const auto& s = bus_->sounds;
    EXPECT_NE(std::find(s.begin(), s.end(), "骰子-骰子合成"), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), "骰子-连续2次合成"), s.end());
}

TEST_F(DiceTest, RotatedPairPutsFaceBFirst) {
    Deal(false, 1, 2);
    for (int i = 0; i < 2; ++i) DiceGenerator::Current().Rotate();  // rotation 2: FaceB on the lower X
    Drop(0, 100);
    EXPECT_EQ(Board(), (std::map<int, int>{{0, 2}, {100, 1}}));
    Deal(false, 3, 4);
    // The fourth turn wraps Rotation back to 0 instead of reaching 4. Turning changes only where
    // the faces land; FaceA itself keeps its value.
    for (int i = 0; i < 4; ++i) DiceGenerator::Current().Rotate();
    EXPECT_EQ(DiceGenerator::Current().Rotation, 0);
    EXPECT_EQ(DiceGenerator::Current().FaceA, 3);
}

TEST_F(DiceTest, EveryStepSavesTheBoardWithItsScore) {
    Lay({{100, 2}, {200, 2}});
    Deal(true, 2);
    Drop(300);
    Run(0.15f);  // the merge step has run, the chain's end has not
    const auto record = DiceHistory::Parse(PlayerPrefsMgr::GetString("_DICE_HISTORY"));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->entries.size(), 1u);
    EXPECT_EQ(record->entries[0].key, 300);
    EXPECT_EQ(record->entries[0].face, 3);
    // The score already includes the merge, 2 + 3 * 2 + 2, so the record and the score agree even
    // in the middle of a chain.
    EXPECT_EQ(DiceRunState::Score(), 10);
}

TEST_F(DiceTest, CountingChainPotentialLeavesThePreviewHighlightsListed) {
    Lay({{0, 1}, {1, 1}, {200, 2}, {201, 2}});
    DiceMergePreview::Preview(true, 2, 1, 0, 0);
    ASSERT_EQ(DiceMergePreview::ListA().size(), 2u);
    // Counts the equal dice reached from the cell, 200 and 201, without the cell itself.
    EXPECT_EQ(DiceMergePreview::CountFrom(202, 2), 2);
    EXPECT_EQ(DiceMergePreview::ListA().size(), 2u);  // still listed, so Clear unhighlights them
    DiceMergePreview::Clear();
    EXPECT_TRUE(DiceMergePreview::ListA().empty());
    // One equal neighbour is no merge: nothing is highlighted.
    Lay({{404, 5}});
    DiceMergePreview::Preview(true, 403, 5, 0, 0);
    EXPECT_TRUE(DiceMergePreview::ListA().empty());
}

TEST_F(DiceTest, ToolsRemoveWithoutScoring) {
    // A corner bomb: itself and at most three dice.
    Lay({{0, 1}, {1, 2}, {100, 3}, {101, 4}, {2, 5}, {200, 6}});
    DiceGenerator::SetToolPiece(1);
    // A tool may land on an occupied cell. The blast takes 1, 100 and the diagonal 101, each one
    // step away; 2 and 200 are two steps away and stay.
    Drop(0);
    EXPECT_EQ(Board(), (std::map<int, int>{{2, 5}, {200, 6}}));
    EXPECT_EQ(DiceRunState::Score(), 0);
    // A row rocket clears row 3 after a second, not at once.
    Lay({{3, 1}, {403, 2}, {404, 3}});
    DiceGenerator::SetToolPiece(2);
    // The row is the Y part of the key, so 3 and 403 go and 404 stays.
    Drop(203);
    EXPECT_EQ(Board().count(3), 1u);
    Run(1.1f);
    EXPECT_EQ(Board(), (std::map<int, int>{{2, 5}, {200, 6}, {404, 3}}));
    // A column rocket clears column 4.
    DiceGenerator::SetToolPiece(3);
    Drop(400);
    Run(1.1f);
    EXPECT_EQ(Board(), (std::map<int, int>{{2, 5}, {200, 6}}));
    EXPECT_EQ(DiceRunState::Score(), 0);
}

TEST_F(DiceTest, NewBestNoticeOncePerRunAboveFiveHundred) {
    DiceRunState::SetScore(400);
    // The first score above 500 that beats the best opens the notice; 700 beats it again but only
    // raises the best.
    DiceRunState::SetScore(600);
    DiceRunState::SetScore(700);
    EXPECT_EQ(bus_->Count(MsgID::DiceOpenNewScoreWnd), 1);
    EXPECT_EQ(DiceRunState::Best(), 700);
    DiceMerge::ResetRun();  // a new run may show it again
    DiceRunState::SetScore(800);
    EXPECT_EQ(bus_->Count(MsgID::DiceOpenNewScoreWnd), 2);
}

TEST_F(DiceTest, FullBoardOffersThreeContinuesThenEndsTheRun) {
    DiceMerge::ResetRun();
    std::vector<int> offers;
    for (int round = 0; round < 4; ++round) {
        ClearBoard();
        // Indexes 1 apart differ by 2 and indexes 5 apart by 1, modulo 5: 0, 1 and 5 get faces 1,
        // 3 and 2. Equal dice therefore never touch and the full board has no merge to offer.
        for (int i = 0; i < 25; ++i) Lay({{DiceCell::KeyAt(i), 1 + (i / 5 + i % 5 * 2) % 5}});
        DiceMerge::OtCheck();
        ASSERT_EQ(bus_->Count(MsgID::DiceOpenNullStep), round + 1);
        const int before = bus_->Count(MsgID::DiceOpenContinue);
        // Read before the callback, which uses up one of the free continues.
        if (round < 3) offers.push_back(DiceRunState::FreeRevive());
        // Closing the notice leads to the continue offer in the first three rounds; in the fourth
        // it ends the run.
        bus_->callbacks[MsgID::DiceOpenNullStep]();
        if (round < 3) {
            EXPECT_EQ(bus_->Count(MsgID::DiceOpenContinue), before + 1);
            EXPECT_EQ(DiceGenerator::PairDelay, 2);
        }
    }
    EXPECT_EQ(offers, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(DiceRunState::Playing);
    EXPECT_TRUE(Board().empty());
    // The result window opens only after a pause, while the board is empty at once.
    Run(2.1f);
    EXPECT_EQ(bus_->Count(MsgID::DiceOpenResultWnd), 1);
    // Closing the result starts a fresh run (no ad module answers the interstitial).
    bus_->callbacks[MsgID::DiceOpenResultWnd]();
    EXPECT_EQ(DiceRunState::Score(), 0);
    EXPECT_EQ(DiceRunState::FreeRevive(), 3);
}

TEST_F(DiceTest, ReviveClearingTakesNineAndSavesAtOnce) {
    for (int i = 0; i < 25; ++i) Lay({{DiceCell::KeyAt(i), 1 + (i / 5 + i % 5 * 2) % 5}});
    DiceBlast::DeleteGrid();
    EXPECT_EQ(DiceBoard::Count(), 16);
    EXPECT_TRUE(DiceRunState::Busy);
    // No time has passed since the clearing, so this record was written by DeleteGrid itself and
    // not by a later step.
    const auto record = DiceHistory::Parse(PlayerPrefsMgr::GetString("_DICE_HISTORY"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->entries.size(), 16u);
    Run(2.1f);
    EXPECT_FALSE(DiceRunState::Busy);
}

TEST_F(DiceTest, DailyBoardWithoutDailyDiceEndsTheRun) {
    DiceRunState::Status = GAME_STATUS::DAILY;
    // This die carries no daily mark, so the daily goal counts as met although 24 cells are free.
    Lay({{0, 1}});
    DiceMerge::OtCheck();
    EXPECT_EQ(bus_->Count(MsgID::OpenDailyResultWnd), 1);
    EXPECT_FALSE(DiceRunState::Playing);
    EXPECT_EQ(DiceRunState::Status, GAME_STATUS::NONE);
    Run(2.1f);
    EXPECT_EQ(bus_->Count(MsgID::DiceOpenResultWnd), 1);
}

}  // namespace
}  // namespace game::test
