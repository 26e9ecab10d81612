// How pieces are dealt: the lesson's sequence, singles when there is no room or after a revive, the
// skew towards the top number, and the special kinds.
#include <cmath>

#include "hexa/HexaFixture.h"

namespace game::test {
namespace {

// The cells are numbered row by row: 1-5, 6-9, 10-14, 15-18 and 19-23. A neighbour key of 0 means
// the direction leaves the board, so 5, at the right end of the top row, has only 9 and 4.
TEST_F(HexaRulesTest, NeighboursFollowTheBoardsEdges) {
    auto around = [](int key) {
        std::vector<int> out;
        for (int dir = 1; dir <= 6; ++dir) out.push_back(HexaBoard::NeighbourKey(dir, key));
        return out;
    };
    EXPECT_EQ(around(5), (std::vector<int>{0, 0, 0, 9, 4, 0}));
    EXPECT_EQ(around(10), (std::vector<int>{0, 6, 15, 0, 0, 11}));
    EXPECT_EQ(around(12), (std::vector<int>{7, 8, 17, 16, 11, 13}));
    EXPECT_EQ(around(23), (std::vector<int>{18, 0, 0, 0, 22, 0}));
    // An unrotated pair puts its second half on the right, which is off the board for 5.
    EXPECT_EQ(HexaBoard::PairNeighbour(5, BlockRotation::NONE), 0);
    EXPECT_EQ(HexaBoard::PairNeighbour(7, BlockRotation::R60), 12);
}

TEST_F(HexaRulesTest, TheLessonDealsItsFixedPiecesThenRandomOnes) {
    // Has to be set before the first GetCurrent, which already deals the first lesson piece.
    BlockGenerator::TutorialActive = true;
    const std::vector<std::tuple<bool, int, int>> expected = {
        {true, 1, 0}, {false, 2, 3}, {false, 5, 4}, {true, 3, 0}};
    for (const auto& [single, a, b] : expected) {
        BlockData* p = BlockGenerator::GetCurrent();
        EXPECT_EQ(p->IsSingle, single);
        EXPECT_EQ(p->NumA, a);
        EXPECT_EQ(p->NumB, b);
        // GetCurrent hands out the waiting piece; Discard drops it so that the next call deals a
        // new one.
        BlockGenerator::Discard();
    }
    BlockData* p = BlockGenerator::GetCurrent();
    EXPECT_GE(p->NumA, 1);
    EXPECT_LE(p->NumA, 5);
    // The four lesson pieces count as made too, plus the random one.
    EXPECT_EQ(BlockGenerator::PiecesMade, 5);
}

TEST_F(HexaRulesTest, SinglesOnlyWithoutRoomForAPairAndForSixPiecesAfterARevive) {
    // Every other cell filled in a pattern that leaves no empty cell with two empty neighbours.
    for (int key : {2, 4, 6, 7, 8, 9, 11, 13, 15, 16, 17, 18, 20, 22})
        HexaBoard::AddBlock(100 + key % 3, key, BlockKind::NONE);
    // Without forced singles, the lack of room is the only reason left for a single. The empty
    // cells 1, 3, 5, 10, 12, 14, 19, 21 and 23 touch none but filled ones.
    BlockGenerator::ForcedSingles = 0;
    for (int i = 0; i < 200; ++i) {
        BlockData* p = BlockGenerator::Generate();
        EXPECT_TRUE(p->IsSingle);
        ObjectPool::Recycle(p);
    }
    EXPECT_EQ(BlockGenerator::PairRoom, 0);

    HexaBoard::ClearAll();
    // The board is empty now, so the next six singles come from this count alone; after them pairs
    // must appear again.
    BlockGenerator::ForcedSingles = 6;
    for (int i = 0; i < 6; ++i) {
        BlockData* p = BlockGenerator::Generate();
        EXPECT_TRUE(p->IsSingle) << i;
        ObjectPool::Recycle(p);
    }
    int pairs = 0;
    for (int i = 0; i < 200; ++i) {
        BlockData* p = BlockGenerator::Generate();
        if (!p->IsSingle) {
            ++pairs;
            // A pair never carries the same number twice.
            EXPECT_NE(p->NumA, p->NumB);
        }
        ObjectPool::Recycle(p);
    }
    EXPECT_GT(pairs, 60);
}

TEST_F(HexaRulesTest, NumbersLeanTowardsTheTopOnlyAboveSix) {
    int lo = 0, hi = 0;
    std::map<int, int> counts;
    BlockGenerator::TopNum = 9;
    BlockGenerator::Bounds(lo, hi);
    ASSERT_EQ(hi, 9);
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[BlockGenerator::PickNum(lo, hi)];
    for (auto [num, c] : counts) {
        EXPECT_GE(num, lo);
        EXPECT_LE(num, hi);
    }
    // The three highest numbers have small fixed shares: 2% of 40000 draws is about 800 nines. A
    // number that was never drawn reads as 0 here, because the map inserts it, and the check fails
    // cleanly.
    EXPECT_NEAR(counts[9] / double(n), 0.02, 0.005);
    EXPECT_NEAR(counts[8] / double(n), 0.03, 0.006);
    EXPECT_NEAR(counts[7] / double(n), 0.04, 0.006);

    counts.clear();
    for (int i = 0; i < n; ++i) ++counts[BlockGenerator::PickNum(1, 5)];
    // With an upper bound of 5 the draw is even, about 8000 for each number.
    for (int num = 1; num <= 5; ++num) EXPECT_NEAR(counts[num] / double(n), 0.2, 0.015) << num;
}

TEST_F(HexaRulesTest, SpecialKindsComeLateAndNeverTwice) {
    int stars = 0, lucky = 0;
    // The first 50 pieces after the reset are plain; special kinds may start only after them.
    for (int i = 0; i < 50; ++i) {
        BlockData* p = BlockGenerator::Generate();
        EXPECT_EQ(p->Kind, BlockKind::NONE);
        ObjectPool::Recycle(p);
    }
    for (int i = 0; i < 2000; ++i) {
        BlockData* p = BlockGenerator::Generate();
        stars += p->Kind == BlockKind::STAR;
        lucky += p->Kind == BlockKind::LUCKY;
        ObjectPool::Recycle(p);
    }
    EXPECT_GT(stars, 100);
    EXPECT_GT(lucky, 10);
    // A star lying on the board blocks another one. The setting is put to 0 so that it can't be
    // the cause.
    HexaBoard::AddBlock(3, 1, BlockKind::STAR);
    PlayerPrefsMgr::SetInt("HEXA_STAR", 0);
    for (int i = 0; i < 500; ++i) {
        BlockData* p = BlockGenerator::Generate();
        EXPECT_NE(p->Kind, BlockKind::STAR);
        ObjectPool::Recycle(p);
    }
    HexaBoard::ClearAll();
    // The other way round: the board is empty, and the setting alone must keep stars away.
    PlayerPrefsMgr::SetInt("HEXA_STAR", 1);
    for (int i = 0; i < 500; ++i) {
        BlockData* p = BlockGenerator::Generate();
        EXPECT_NE(p->Kind, BlockKind::STAR);
        ObjectPool::Recycle(p);
    }
}

}  // namespace
}  // namespace game::test
