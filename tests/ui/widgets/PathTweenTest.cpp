/*
 * Moves an object along a three-point path and checks where it is at chosen moments and whether
 * the callback runs. Each leg is given 0.1 s, so positions follow from the elapsed time. A flight
 * that ends normally calls back once; one that cannot begin, or whose object is disposed on the
 * way, never does.
 */
#include "WidgetFixture.h"
#include "ui/widgets/PathTween.h"

namespace game::test {
namespace {

using PathTweenTest = WidgetTest;

PathTween::Points Path() {
    return std::make_shared<const std::vector<Vector2>>(std::vector<Vector2>{{10, 0}, {10, 10}, {30, 10}});
}

TEST_F(PathTweenTest, VisitsEveryPointInTurnThenCallsBackOnce) {
    gui::GObject* obj = gui::GRoot::inst().AddChild(std::make_unique<gui::GGraph>());
    int calls = 0;
    PathTween::FlySigle(
        obj, Path(), 0, [&] { ++calls; }, 0.1f);
    RunUi(96);  // 0.096 s: almost at the first point
    EXPECT_NEAR(obj->x(), 9.6, 0.01);
    EXPECT_FLOAT_EQ(obj->y(), 0);
    RunUi(96);  // 0.192 s: the second leg started on time with the first one's leftover
    EXPECT_FLOAT_EQ(obj->x(), 10);
    // 0.192 s less the 0.1 s of the first leg leaves 0.092 s, which is 92% of the way from y 0 to
    // 10.
    EXPECT_NEAR(obj->y(), 9.2, 0.01);
    EXPECT_EQ(calls, 0);
    RunUi(200);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(obj->x(), 30);
    EXPECT_FLOAT_EQ(obj->y(), 10);
}

TEST_F(PathTweenTest, AFlightThatCannotStartOrLosesItsObjectEndsWithoutTheCallback) {
    int calls = 0;
    PathTween::FlySigle(
        nullptr, Path(), 0, [&] { ++calls; }, 0.1f);
    gui::GObject* obj = gui::GRoot::inst().AddChild(std::make_unique<gui::GGraph>());
    // Index 3 is one past the last of the three points, so there is nothing to fly to.
    PathTween::FlySigle(
        obj, Path(), 3, [&] { ++calls; }, 0.1f);
    PathTween::FlySigle(
        obj, nullptr, 0, [&] { ++calls; }, 0.1f);
    RunUi(500);
    EXPECT_EQ(calls, 0);

    PathTween::FlySigle(
        obj, Path(), 0, [&] { ++calls; }, 0.1f);
    // At 150 ms the flight is in its second leg, so the object vanishes between two points.
    RunUi(150);
    obj->Dispose();
    RunUi(500);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace game::test
