/*
 * Plays touches against draggable objects: one follows the finger itself, one cancels its drag and
 * starts another object's, and one carries data to a drop target. Each scenario presses, moves
 * past the threshold, moves on and releases, with positions and flags read between the steps.
 */
#include <any>

#include "SceneFixture.h"

namespace gui::test {
namespace {

using DragTest = ToolkitTest;

TEST_F(DragTest, DraggableFollowsTheFingerAfterTheThresholdAndReportsStartMoveEnd) {
    auto* parent = AddTo<GComponent>(GRoot::inst(), "p", 100, 100, 500, 500);
    parent->SetScale(2, 2);  // finger units are half the parent's units
    auto* piece = AddTo<GGraph>(*parent, "piece", 10, 10, 40, 40);
    piece->SetDraggable(true);
    std::vector<std::string> events;
    piece->onDragStart().Add([&] { events.push_back("start"); });
    piece->onDragMove().Add([&] { events.push_back("move"); });
    piece->onDragEnd().Add([&] { events.push_back("end"); });
    int clicks = 0;
    piece->onClick().Add([&] { ++clicks; });

    // The piece covers 120 to 200 on the root (100 + 2 x 10, then 2 x 40), so this press lands on
    // it.
    Press(140, 140);
    Move(145, 140);  // under the threshold: nothing moves
    EXPECT_FLOAT_EQ(piece->x(), 10);
    Move(160, 140);
    EXPECT_TRUE(piece->dragging());
    EXPECT_FLOAT_EQ(piece->x(), 20);  // 20 finger units = 10 parent units
    Move(180, 160);
    EXPECT_FLOAT_EQ(piece->x(), 30);
    EXPECT_FLOAT_EQ(piece->y(), 20);
    Release(180, 160);
    EXPECT_FALSE(piece->dragging());
    // The 5-unit move reports nothing; the moves to 160 and 180 give one "move" each. The first of
    // them also gives "start".
    EXPECT_EQ(events, (std::vector<std::string>{"start", "move", "move", "end"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(DragTest, PreventDefaultCancelsTheDragAndAnAgentCanBeDraggedInstead) {
    auto* tray = AddTo<GGraph>(GRoot::inst(), "tray", 0, 0, 100, 100);
    tray->SetDraggable(true);
    auto* agent = AddTo<GGraph>(GRoot::inst(), "agent", 0, 0, 10, 10);
    agent->SetTouchable(false);
    tray->onDragStart().Add([agent](EventContext& ctx) {
        // Without this the tray would follow the finger too. The agent is placed under the finger
        // before its drag starts, so later moves keep it there.
        ctx.PreventDefault();
        agent->SetXY(ctx.position());
        agent->StartDrag();
    });
    Press(50, 50);
    Move(70, 50);
    EXPECT_FLOAT_EQ(tray->x(), 0);
    EXPECT_TRUE(agent->dragging());
    Move(90, 60);
    EXPECT_FLOAT_EQ(agent->x(), 90);  // placed under the finger, it stays there
    Release(90, 60);
    EXPECT_FALSE(agent->dragging());
}

TEST_F(DragTest, DragDropManagerDeliversTheDataToTheListenerUnderTheFinger) {
    auto* source = AddTo<GGraph>(GRoot::inst(), "source", 0, 0, 100, 100);
    auto* target = AddTo<GComponent>(GRoot::inst(), "target", 300, 300, 200, 200);
    AddTo<GGraph>(*target, "inner", 10, 10, 50, 50);  // the drop lands on a child without a listener
    int dropped = 0, missed = 0;
    // The cast requires the data to hold exactly an int, which is how the source passes 42.
    target->onDrop().Add([&](EventContext& ctx) { dropped = std::any_cast<int>(ctx.data()); });
    DragDropManager::inst().SetOnMissed([&] { ++missed; });
    source->onDragStart().Add([source](EventContext& ctx) {
        ctx.PreventDefault();
        DragDropManager::inst().StartDrag(source, "", std::any(42));
    });
    source->SetDraggable(true);

    Press(50, 50);
    Move(80, 50);
    EXPECT_TRUE(DragDropManager::inst().dragging());
    Move(320, 320);
    EXPECT_NEAR(DragDropManager::inst().dragAgent()->x(), 320, 0.01);
    // The child covers 310 to 360 on the root, so it is hit first and the drop goes up to its
    // parent's listener.
    Release(320, 320);
    EXPECT_FALSE(DragDropManager::inst().dragging());
    EXPECT_EQ(dropped, 42);
    EXPECT_EQ(missed, 0);

    Press(50, 50);
    Move(80, 50);
    // The target spans 300 to 500 both ways, so this release is outside it and counts as missed.
    Release(600, 100);
    EXPECT_EQ(missed, 1);
    // The manager outlives the test and the callback refers to a local counter.
    DragDropManager::inst().SetOnMissed(nullptr);
}

}  // namespace
}  // namespace gui::test
