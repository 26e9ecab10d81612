#include <gtest/gtest.h>

#include <cmath>

#include "ui/widgets/BezierPath.h"

namespace game {
namespace {

TEST(BezierPath, SamplesLeaveOutTheStartAndEndOnTheEnd) {
    const Vector2 s{0, 0}, c{50, -100}, e{100, 0};
    const auto pts = BezierPath::Points(s, c, e, 4);
    ASSERT_EQ(pts.size(), 4u);
    // t = 1/4: (9/16) s + (6/16) c + (1/16) e
    EXPECT_NEAR(pts[0].x, 6.0f / 16 * 50 + 1.0f / 16 * 100, 1e-4);
    EXPECT_NEAR(pts[0].y, 6.0f / 16 * -100, 1e-4);
    EXPECT_NEAR(pts[1].x, 50, 1e-4);  // t = 1/2 on a symmetric curve: the apex
    EXPECT_NEAR(pts[1].y, -50, 1e-4);
    EXPECT_EQ(pts[3], e);
    EXPECT_TRUE(BezierPath::Points(s, c, e, 0).empty());
}

TEST(BezierPath, ControlBendsAlongTheClockwiseNormalAndOffsetsAlongTheLine) {
    struct Case {
        Vector2 start, end;
        float along, bend;
        Vector2 want;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, 0, 10, {50, -10}},  // normal of +x is (0, -1)
        {{0, 0}, {100, 0}, -10, 0, {40, 0}},   // along -10 pulls back toward the start
        {{0, 0}, {0, 100}, 0, 20, {20, 50}},   // normal of +y is (1, 0)
        {{0, 0}, {0, 100}, 10, -20, {-20, 60}},
        {{5, 5}, {5, 5}, -10, 150, {5, 5}},  // coincident ends: the midpoint
        {{5, 5}, {5.000001f, 5}, -10, 150, {5.0000005f, 5}},
    };
    for (const auto& k : cases) {
        const Vector2 got = BezierPath::Control(k.start, k.end, k.along, k.bend);
        EXPECT_NEAR(got.x, k.want.x, 1e-3) << k.along << " " << k.bend;
        EXPECT_NEAR(got.y, k.want.y, 1e-3) << k.along << " " << k.bend;
    }
}

}  // namespace
}  // namespace game
