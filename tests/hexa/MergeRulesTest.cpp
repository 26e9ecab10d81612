// The merge rules as a table of boards and placements: where the merged block lands, what a chain
// reports, what scores.
#include "hexa/HexaFixture.h"

namespace game::test {
namespace {

struct MergeCase {
    const char* name;
    std::map<int, int> board;
    int num;
    int key;
    std::map<int, int> after;
    int score;
};

TEST_F(HexaRulesTest, PlacementsMergeAndLandAsTheRulesSay) {
    const MergeCase cases[] = {
        // Three 1s, 16 placed last: a 2 on 16; 1 placed (10) + the 2 (20).
        {"three ones", {{11, 1}, {12, 1}}, 1, 16, {{16, 2}}, 30},
        {"two equal never merge", {{11, 1}}, 1, 12, {{11, 1}, {12, 1}}, 10},
        {"four merge into one", {{11, 1}, {12, 1}, {13, 1}}, 1, 16, {{16, 2}}, 30},
        // 15 touches both 11 and 16: the tie (one next number each) goes to the placed block.
        {"tie lands on the placed block", {{11, 1}, {12, 1}, {15, 2}}, 1, 16, {{15, 2}, {16, 2}}, 30},
        // 12 touches the 2s on 8 and 13 (one group of two): it wins over the placed 16.
        {"more next numbers win", {{11, 1}, {12, 1}, {8, 2}, {9, 2}}, 1, 16, {{8, 2}, {9, 2}, {12, 2}}, 0},
        {"a 1 on the edge key 5 joins only 4 and 9", {{4, 1}, {9, 1}, {10, 1}}, 1, 5, {{5, 2}, {10, 1}}, 30},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        HexaBoard::ClearAll();
        PlayerPrefsMgr::SetInt("HEXA_SCORE", 0);
        Lay(c.board);
        ASSERT_TRUE(HexaBoard::PlacePiece(*Single(c.num), c.key, 0));
        HexaBoard::CheckLoop();
        if (c.score) {
            HexaSchedule::Drain();
            EXPECT_EQ(Board(), c.after);
            EXPECT_EQ(HexaRunState::Score(), c.score);
        } else {
            // One step only: the landing cell before the chain goes on.
            EXPECT_EQ(Board(), c.after);
        }
        HexaSchedule::Clear();
    }
}

TEST_F(HexaRulesTest, AChainOfThreeSendsCombosAndItsMergeCount) {
    // 1s on 11 and 12, 2s on 6 and 7, 3s on 1 and 2: the 1 on 16 sets off three merges.
    Lay({{11, 1}, {12, 1}, {6, 2}, {7, 2}, {1, 3}, {2, 3}});
    PlaceAndSettle(Single(1), 16);
    EXPECT_EQ(ValuesOf(MsgID::HexaCombo), (std::vector<int>{2, 3}));
    EXPECT_EQ(ValuesOf(MsgID::HexaMixNum), (std::vector<int>{3}));
    EXPECT_EQ(Count(MsgID::HexaUpdate), 1);
    const auto board = Board();
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board.begin()->second, 4);
    // The chain's end wrote the board.
    EXPECT_EQ(PlayerPrefsMgr::GetString("HEXA_BLOCK_RECORD"),
              "{\"target\":[\"" + std::to_string(board.begin()->first) + ":4:0\"]}");
}

TEST_F(HexaRulesTest, APlacementWithoutMergeEndsTheChainWithZero) {
    PlaceAndSettle(Pair(2, 3, BlockRotation::R60), 7, 12);
    EXPECT_EQ(Board(), (std::map<int, int>{{7, 2}, {12, 3}}));
    EXPECT_EQ(ValuesOf(MsgID::HexaMixNum), (std::vector<int>{0}));
    EXPECT_EQ(HexaRunState::Score(), 50);
}

TEST_F(HexaRulesTest, APairCompletingTwoGroupsMergesTheLowerFirstThenTheOther) {
    // The 2 of the pair lands on 11 next to 2s on 6 and 7; the 3 lands on 12 next to 3s on 8, 13.
    Lay({{6, 2}, {7, 2}, {8, 3}, {13, 3}});
    ASSERT_TRUE(HexaBoard::PlacePiece(*Pair(2, 3, BlockRotation::NONE), 11, 12));
    HexaBoard::CheckLoop();
    EXPECT_EQ(Board().count(11), 1u);
    EXPECT_EQ(Board()[11], 3);  // the placed block took the first merge
    EXPECT_EQ(Count(MsgID::HexaCombo), 0);
    HexaSchedule::Drain();
    EXPECT_EQ(ValuesOf(MsgID::HexaCombo).front(), 2);
}

TEST_F(HexaRulesTest, ATopNumberShakesAndClearsItselfButStillScores) {
    Lay({{11, 118}, {12, 118}});
    ASSERT_TRUE(HexaBoard::PlacePiece(*Single(118), 16, 0));
    HexaBoard::CheckLoop();
    EXPECT_EQ(Board(), (std::map<int, int>{{16, 119}}));
    HexaSchedule::Advance(0.9f);
    EXPECT_EQ(Board().size(), 1u);
    HexaSchedule::Advance(0.2f);
    EXPECT_TRUE(Board().empty());
    EXPECT_EQ(HexaRunState::Score(), 1180 + 1190);
}

TEST_F(HexaRulesTest, ABombBlowsUpItsNeighboursAfterTwoPointTwoSeconds) {
    // Five neighbours of 12 (7, 8, 11, 13, 16; 17 left free) and a block far away.
    Lay({{7, 1}, {8, 2}, {11, 3}, {13, 4}, {16, 5}, {1, 6}});
    ASSERT_TRUE(HexaBoard::PlacePiece(*Single(kBombNum, BlockKind::BOOM), 12, 0));
    EXPECT_TRUE(BlockGenerator::InputLocked);
    EXPECT_EQ(Board().count(12), 0u);  // the bomb itself is gone at once
    HexaSchedule::Advance(2.1f);
    EXPECT_EQ(Board().size(), 6u);
    EXPECT_FALSE(BlockGenerator::InputLocked);
    HexaSchedule::Advance(0.2f);
    EXPECT_EQ(Board(), (std::map<int, int>{{1, 6}}));
    EXPECT_EQ(HexaRunState::Score(), 0);
    HexaSchedule::Drain();
    // The blast is saved: a kill now does not bring the blocks back.
    EXPECT_EQ(PlayerPrefsMgr::GetString("HEXA_BLOCK_RECORD"), "{\"target\":[\"1:6:0\"]}");

    HexaBoard::ClearAll();
    ASSERT_TRUE(HexaBoard::PlacePiece(*Single(kBombNum, BlockKind::BOOM), 12, 0));
    HexaSchedule::Drain();
    EXPECT_TRUE(Board().empty());
}

TEST_F(HexaRulesTest, DeleteMinClearsEverySmallNumberOneByOneInKeyOrder) {
    Lay({{1, 4}, {2, 5}, {3, 1}, {20, 3}, {21, 9}});
    HexaBoard::DeleteMin(10);
    HexaSchedule::Advance(0.21f);
    EXPECT_EQ(Board(), (std::map<int, int>{{2, 5}, {3, 1}, {20, 3}, {21, 9}}));
    HexaSchedule::Advance(0.2f);
    EXPECT_EQ(Board(), (std::map<int, int>{{2, 5}, {20, 3}, {21, 9}}));
    HexaSchedule::Drain();
    EXPECT_EQ(Board(), (std::map<int, int>{{2, 5}, {21, 9}}));
}

TEST_F(HexaRulesTest, AReviveOnAFullBoardFreesRoomReturnsEachBlockOnceAndSavesTheBoard) {
    for (int key = 1; key <= HexaBoard::kCells; ++key) HexaBoard::AddBlock(key, key, BlockKind::NONE);
    TypePool* pool = ObjectPool::FindPool(typeid(UIGrid));
    ASSERT_NE(pool, nullptr);
    const int idleBefore = pool->IdleCount();
    HexaBoard::Delete();
    const int left = HexaBoard::Count();
    EXPECT_GE(left, 23 - 12);
    EXPECT_LT(left, 23);
    EXPECT_EQ(BlockGenerator::ForcedSingles, 6);
    const auto saved = BoardRecord::Parse(PlayerPrefsMgr::GetString("HEXA_BLOCK_RECORD"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(static_cast<int>(saved->size()), left);
    HexaSchedule::Drain();
    EXPECT_EQ(pool->IdleCount() - idleBefore, 23 - left);
    EXPECT_FALSE(BlockGenerator::InputLocked);
}

TEST_F(HexaRulesTest, StarAndLuckyPayOnceWhenTheyMerge) {
    HexaBoard::AddBlock(1, 11, BlockKind::STAR);
    HexaBoard::AddBlock(1, 12, BlockKind::LUCKY);
    PlaceAndSettle(Single(1), 16);
    EXPECT_EQ(Count(MsgID::HEXA_STAR), 1);
    EXPECT_EQ(Count(MsgID::HEXA_LUCKY), 1);
    EXPECT_EQ(HexaBoard::TryGetBlock(16)->_BLOCK_MODE, BlockKind::NONE);
}

TEST_F(HexaRulesTest, RestartFallsEveryBlockThenCompletesOnce) {
    int done = 0;
    HexaBoard::DeleteAll([&] { ++done; });
    EXPECT_EQ(done, 1);  // an empty board restarts at once
    Lay({{1, 1}, {2, 2}, {3, 3}});
    HexaBoard::DeleteAll([&] { ++done; });
    EXPECT_EQ(done, 1);
    HexaSchedule::Drain();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(Board().empty());
}

}  // namespace
}  // namespace game::test
