/*
 * Checks the seeded generator behind Random: its repeatability, its exact output and the limits of
 * its ranges. The generator is static state, so each test seeds it first and its draws then depend
 * only on that seed and the order of calls. Integer ranges leave out their upper end, while float
 * ranges may return it.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "platform/Random.h"

namespace platform {
namespace {

TEST(Random, SameSeedSameSequenceAcrossAllDraws) {
    // Seeding inside the lambda gives each call a fresh start. Mixing the three kinds of draw also
    // pins how far each one advances the generator.
    auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(0, 1000));
            out.push_back(Random::Range(-1.5f, 2.5f));
            out.push_back(Random::Value());
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(Random, PinnedSequenceKeepsRecordedRunsReplayable) {
    // A recorded run replays only while these stay the same; change them only with the generator.
    Random::Seed(2024);
    std::array<int, 8> got{};
    for (int& v : got) v = Random::Range(0, 1000000);
    Random::Seed(2024);
    EXPECT_EQ(Random::Range(0, 1000000), got[0]);
    EXPECT_EQ(got, (std::array<int, 8>{44888, 38508, 421177, 263754, 544450, 792479, 991127, 271048}));
}

TEST(Random, IntRangeIsHalfOpenAndUnbiased) {
    Random::Seed(7);
    struct Case {
        int min, max;
    };
    // The last case spans 2^32 - 1 values, a width that does not fit in an int.
    for (Case c : {Case{0, 1}, Case{-3, 2}, Case{5, 6},
                   Case{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}}) {
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
        }
    }
    // An empty or reversed range returns its minimum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
    // Three buckets: a modulo of 2^32 would lean, and a wrong bound would leave one empty.
    std::array<int, 3> counts{};
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(10, 13) - 10];
    // Each bucket expects 20000 draws and may be off by 5%, so 19000 to 21000 passes.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 3 * 0.05);
}

TEST(Random, FloatsStayInsideTheirClosedRange) {
    Random::Seed(11);
    // Each starts at the opposite end of the range, so real draws must pull them to the edges.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

}  // namespace
}  // namespace platform
