/*
 * Tests how events travel, from a single listener list up to whole taps on the stage. A tap finds
 * the topmost touchable object, then the event climbs its ancestors until it is stopped or the
 * chain is destroyed. The last test takes the automation route, which looks an object up by its
 * path and clicks or dumps it. The root and the stage are shared between tests, so listeners put
 * on them are removed at the end of the test that added them.
 */
#include "SceneFixture.h"

namespace gui::test {
namespace {

using EventTest = ToolkitTest;

TEST(EventListenerTest, RemovalDuringDispatchIsImmediateAndAdditionsWaitForTheNextDispatch) {
    auto listener = std::make_shared<EventListener>();
    std::vector<std::string> calls;
    Connection second;
    Connection self;
    listener->Add([&] { calls.push_back("a"); });
    self = listener->Add([&] {
        calls.push_back("self");
        self.Remove();  // removing the running listener
        // The third listener has not had its turn yet in this dispatch, so removing it here keeps
        // it from being called at all.
        second.Remove();
        listener->Add([&] { calls.push_back("added"); });
    });
    second = listener->Add([&] { calls.push_back("second"); });
    EventContext ctx;
    listener->Call(ctx);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "self"}));
    calls.clear();
    listener->Call(ctx);
    // The listener added in the first dispatch runs now. "self" and "second" are gone for good,
    // and "a" is unaffected.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "added"}));
    EXPECT_FALSE(second.connected());
}

TEST_F(EventTest, ClickHitsTopmostTouchableObjectAndBubblesWithPassCount) {
    GRoot& root = GRoot::inst();
    auto* layer = AddTo<GComponent>(root, "layer", 0, 0, 0, 0);  // empty: only its children take touches
    auto* window = AddTo<GComponent>(*layer, "window", 100, 100, 400, 400);
    auto* button = AddTo<GGraph>(*window, "button", 50, 50, 100, 100);
    auto* cover = AddTo<GGraph>(*window, "cover", 300, 300, 100, 100);
    cover->SetTouchable(false);  // not touchable: touches pass through to what is below

    std::vector<std::pair<std::string, int>> seen;
    for (GObject* o :
         {static_cast<GObject*>(layer), static_cast<GObject*>(window), static_cast<GObject*>(button)}) {
        o->onClick().Add(
            [o, &seen](EventContext& ctx) { seen.emplace_back(o->name(), ctx.passedObjects()); });
    }
    Tap(160, 160);  // the button at root (150..250)
    // The count starts at 1 for the object that was hit and grows by one with each ancestor the
    // event reaches.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"button", 1}, {"window", 2}, {"layer", 3}}));
    seen.clear();
    // The cover spans 400 to 500 on the root, inside the window's 100 to 500.
    Tap(420, 420);  // on the non-touchable cover: the window itself takes it
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"window", 1}, {"layer", 2}}));
    seen.clear();
    Tap(10, 10);  // the empty layer is not hit; the root takes it
    EXPECT_TRUE(seen.empty());

    // Stopping propagation keeps the event from the ancestors.
    button->onClick().Add([](EventContext& ctx) { ctx.StopPropagation(); });
    seen.clear();
    Tap(160, 160);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"button", 1}}));
}

TEST_F(EventTest, MovingPastTheSensitivityCancelsTheClickAndTouchEventsFollowThePressedObject) {
    auto* b = AddTo<GGraph>(GRoot::inst(), "b", 0, 0, 200, 200);
    int clicks = 0, moves = 0, ends = 0;
    b->onClick().Add([&] { ++clicks; });
    b->onTouchMove().Add([&] { ++moves; });
    b->onTouchEnd().Add([&] { ++ends; });
    // The two presses below move 7 and 9 units, one on each side of this limit.
    Stage::inst().SetClickDragSensitivity(8);
    Press(50, 50);
    Move(57, 50);
    EXPECT_EQ(Stage::inst().touchCount(), 1);
    Release(57, 50);
    EXPECT_EQ(clicks, 1);  // within 8 units: still a click
    Press(50, 50);
    Move(59, 50);
    Move(400, 400);  // leaves the object: moves still reach it
    Release(400, 400);
    EXPECT_EQ(clicks, 1);
    // One move comes from the first press (57) and two from the second (59 and 400). Both releases
    // reach the object, the second one although the finger is far outside it.
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(Stage::inst().touchCount(), 0);
}

TEST_F(EventTest, ListenerThatDestroysItsObjectEndsTheBubbleSafely) {
    auto* window = AddTo<GComponent>(GRoot::inst(), "w", 0, 0, 300, 300);
    auto* close = AddTo<GGraph>(*window, "close", 0, 0, 50, 50);
    int rootClicks = 0;
    // The root outlives the test: its listener (which holds this frame's counter) goes with it.
    Connection counting = GRoot::inst().onClick().Add([&] { ++rootClicks; });
    // Disposing the window also destroys the button whose listener is running, so the dispatch
    // must not touch either object once this returns.
    close->onClick().Add([window] { window->Dispose(); });
    Tap(10, 10);
    EXPECT_EQ(GRoot::inst().numChildren(), 0);
    EXPECT_EQ(rootClicks, 0);  // the chain was cut by the destruction
    // With the window gone the root itself is hit, which shows that its listener was still
    // connected during the first tap.
    Tap(10, 10);
    EXPECT_EQ(rootClicks, 1);
    counting.Remove();
}

TEST_F(EventTest, DisabledObjectsAndTheLockedStageTakeNoTouches) {
    auto* b = AddTo<GButton>(GRoot::inst(), "b", 0, 0, 100, 100);
    int clicks = 0;
    b->onClick().Add([&] { ++clicks; });
    b->SetEnabled(false);
    EXPECT_TRUE(b->grayed());
    Tap(50, 50);
    EXPECT_EQ(clicks, 0);
    b->SetEnabled(true);
    // This switch is on the shared stage, so it has to be turned on again for the taps that
    // follow, here and in other tests.
    Stage::inst().SetTouchEnabled(false);
    Tap(50, 50);
    EXPECT_EQ(clicks, 0);
    Stage::inst().SetTouchEnabled(true);
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);

    int backs = 0;
    Stage::inst().onBackKey().Add([&] { ++backs; });
    HandleInput({platform::InputEvent::Kind::Back});
    EXPECT_EQ(backs, 1);
    Stage::inst().onBackKey().Clear();
}

TEST_F(EventTest, AutomationClickAndDumpUseThePathOfTheTopmostShowingWindow) {
    auto* layer = AddTo<GComponent>(GRoot::inst(), "layer", 0, 0, 0, 0);
    auto* hidden = AddTo<GComponent>(*layer, "MenuWnd", 0, 0, 720, 1280);
    auto* shown = AddTo<GComponent>(*layer, "MenuWnd", 0, 0, 720, 1280);
    // Two windows share one name. The path must lead to the visible one, as the hidden one has no
    // _Start child.
    hidden->SetVisible(false);
    auto* start = AddTo<GButton>(*shown, "_Start", 100, 200, 200, 100);
    start->SetTitle("Go");
    int clicks = 0;
    start->onClick().Add([&] { ++clicks; });
    std::string error;
    EXPECT_TRUE(Click("MenuWnd/_Start", error)) << error;
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Click("MenuWnd/_Nope", error));
    EXPECT_NE(error.find("_Nope"), std::string::npos);
    // The cover is added last and fills the window, so it would take the touch. The click is
    // refused and the error names the object in the way.
    auto* cover = AddTo<GGraph>(*shown, "_Occlude", 0, 0, 720, 1280);
    EXPECT_FALSE(Click("MenuWnd/_Start", error));
    EXPECT_NE(error.find("_Occlude"), std::string::npos);
    EXPECT_EQ(clicks, 1);
    cover->Dispose();

    auto dump = DumpUi("MenuWnd/_Start", error);
    ASSERT_TRUE(dump);
    EXPECT_EQ((*dump)["type"], "button");
    EXPECT_EQ((*dump)["text"], "Go");
    // The layer and the window both sit at 0, 0, so the button's own position is also its position
    // on the root.
    EXPECT_EQ((*dump)["rx"], 100);
    EXPECT_EQ((*dump)["ry"], 200);
    EXPECT_TRUE((*dump)["children"].is_array());
}

}  // namespace
}  // namespace gui::test
