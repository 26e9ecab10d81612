/*
 * Checks which pieces DiceGenerator deals and when a pair is allowed. Release moves on to the next
 * piece and Current reads it without moving on. A pair needs room on the board and a PairDelay
 * that has run out, so tests about one of these set the other out of the way. Deals are random,
 * hence the many rounds and the fixed seeds.
 */
#include "DiceTestFixture.h"

namespace game::test {
namespace {

TEST_F(DiceTest, EmptyBoardHasSixSeparatePairSpots) {
    DiceMerge::Analyse();
    EXPECT_EQ(DiceMerge::EmptyCount, 25);
    EXPECT_EQ(DiceMerge::PairSpots, 6);
    // With no dice down, the top face is reported as 1, not 0.
    EXPECT_EQ(DiceMerge::MaxFace, 1);
}

TEST_F(DiceTest, OnePairSpotLeftDealsOnlySingles) {
    // Only 0 and 100 are free: one pair spot, so after the deal's decrement none.
    for (int i = 0; i < 25; ++i) {
        const int key = DiceCell::KeyAt(i);
        // Faces cycle through 1, 3 and 5, so indexes 1 or 5 apart never hold equal faces.
        if (key != 0 && key != 100) Lay({{key, 1 + i % 3 * 2}});
    }
    // With no delay left, only the lack of pair spots can explain the singles.
    DiceGenerator::PairDelay = 0;
    for (int n = 0; n < 40; ++n) {
        DiceGenerator::Release();
        EXPECT_TRUE(DiceGenerator::Current().IsSingle);
    }
}

struct FaceRange {
    int top;     // highest face on the board
    int expect;  // highest face dealt
};

class DealtFaces : public DiceTest, public ::testing::WithParamInterface<FaceRange> {};

TEST_P(DealtFaces, StayWithinOneToTheTopFace) {
    if (GetParam().top > 0) Lay({{404, GetParam().top}});
    // A fixed seed keeps the 400 deals the same on each run.
    platform::Random::Seed(7);
    std::set<int> seen;
    DiceGenerator::PairDelay = 0;
    for (int n = 0; n < 400; ++n) {
        DiceGenerator::Release();
        const DiceInfo& p = DiceGenerator::Current();
        seen.insert(p.FaceA);
        if (!p.IsSingle) {
            seen.insert(p.FaceB);
            EXPECT_NE(p.FaceA, p.FaceB);
        }
    }
    // Both ends must really turn up: a range that is too narrow fails here just as one that is too
    // wide does.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), GetParam().expect);
}

// The dealt top is the board's top held between 2 and 6: an empty board or a lone 1 still deals
// 2s, and a 7 on the board is never dealt.
INSTANTIATE_TEST_SUITE_P(Top, DealtFaces,
                         ::testing::Values(FaceRange{0, 2}, FaceRange{1, 2}, FaceRange{4, 4},
                                           FaceRange{7, 6}));

TEST_F(DiceTest, FirstPairEligibleDealsAfterResetAndContinueAreSingles) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        platform::Random::Seed(seed);
        DiceGenerator::Reset();
        DiceGenerator::Release();
        // The first deal that could have been a pair is a single; later pairs may come.
        EXPECT_TRUE(DiceGenerator::Current().IsSingle);
        // 2 is the delay a continue sets, so the next two deals must be singles whatever the seed.
        DiceGenerator::PairDelay = 2;
        DiceGenerator::Release();
        EXPECT_TRUE(DiceGenerator::Current().IsSingle);
        DiceGenerator::Release();
        EXPECT_TRUE(DiceGenerator::Current().IsSingle);
    }
    EXPECT_LE(DiceGenerator::PairDelay, 0);
}

TEST_F(DiceTest, TutorialDealsTheThreeFixedPieces) {
    platform::KeyValueStore::Instance().SetInt("_IsGuideA", 0);
    // An extra read whose result is dropped: the checks below still see the first piece, so
    // reading does not use it up.
    DiceGenerator::Current();
    EXPECT_TRUE(DiceGenerator::Current().IsSingle);
    EXPECT_EQ(DiceGenerator::Current().FaceA, 1);
    DiceGenerator::Release();
    EXPECT_EQ(DiceGenerator::Current().FaceA, 2);
    EXPECT_EQ(DiceGenerator::Current().FaceB, 1);
    DiceGenerator::Release();
    EXPECT_EQ(DiceGenerator::Current().FaceA, 1);
    EXPECT_EQ(DiceGenerator::Current().FaceB, 2);
    // Nothing is saved while the tutorial is pending.
    Lay({{0, 3}});
    // The board holds a die, so the empty record cannot come from having nothing to save.
    DiceHistory::Save();
    EXPECT_EQ(PlayerPrefsMgr::GetString("_DICE_HISTORY"), "");
}

}  // namespace
}  // namespace game::test
