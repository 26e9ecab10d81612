/*
 * Plays a timed transition on a panel and checks its position, visibility and completion callback
 * along the way. A helper builds the view with a slide from y 1280 to 380 over 0.25 s and a hidden
 * spell between 0.1 and 0.2 s. One test advances the transition directly for exact times, the
 * other runs whole frames to cover repeats, delay, stopping and disposal.
 */
#include "SceneFixture.h"

namespace gui::test {
namespace {

using TransitionTest = ToolkitTest;

struct Fixture {
    GComponent* view;
    GGraph* panel;
    Transition* upIn;
};

Fixture MakeView() {
    auto view = std::make_unique<GComponent>();
    view->SetName("ExitWnd");
    view->SetSize(720, 1280);
    auto panel = std::make_unique<GGraph>();
    panel->SetName("_BtmPanel");
    panel->SetXY(60, 380);
    GGraph* p = view->Add(std::move(panel));
    // The transition keeps working with this address after the view moves into the root, since
    // moving a unique_ptr does not move the object.
    auto t = std::make_unique<Transition>(view.get(), "up_in");
    TransitionKey k0;
    k0.timeSec = 0;
    k0.prop = TransitionProp::XY;
    k0.value = TweenValue::Of(Vec2{60, 1280});
    k0.ease = EaseType::CubicOut;
    TransitionKey k1 = k0;
    k1.timeSec = 0.25f;
    k1.value = TweenValue::Of(Vec2{60, 380});
    t->AddKey(p, k1);  // out of order on purpose: keys are sorted by time
    t->AddKey(p, k0);
    TransitionKey hide;
    hide.timeSec = 0.1f;
    hide.prop = TransitionProp::Visible;
    hide.flag = false;
    t->AddKey(p, hide);
    TransitionKey show = hide;
    show.timeSec = 0.2f;
    show.flag = true;
    t->AddKey(p, show);
    Transition* raw = view->AddTransition(std::move(t));
    GComponent* v = static_cast<GComponent*>(GRoot::inst().AddChild(std::move(view)));
    return {v, p, raw};
}

TEST_F(TransitionTest, PlayAppliesTimeZeroAtOnceThenEasesAndFiresDiscreteKeys) {
    Fixture f = MakeView();
    int done = 0;
    f.upIn->Play([&] { ++done; });
    EXPECT_FLOAT_EQ(f.panel->y(), 1280);  // before any frame
    EXPECT_TRUE(f.upIn->playing());
    // Half of 0.25 s: 1 - 0.5^3 = 0.875, so y is 492.5. The hide key at 0.1 has passed, the show
    // key at 0.2 has not.
    f.upIn->Advance(0.125f);
    // cubic-out at half time = 0.875 of the way
    EXPECT_NEAR(f.panel->y(), 1280 - 900 * 0.875f, 0.5f);
    EXPECT_FALSE(f.panel->visible());
    f.upIn->Advance(0.1f);
    EXPECT_TRUE(f.panel->visible());
    f.upIn->Advance(0.1f);
    EXPECT_FLOAT_EQ(f.panel->y(), 380);
    EXPECT_FALSE(f.upIn->playing());
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionTest, RepeatsAndStopJumpsToTheEndWithOrWithoutTheCallback) {
    Fixture f = MakeView();
    int done = 0;
    f.upIn->Play([&] { ++done; }, 3, 0);
    // Three plays of 0.25 s end at 0.75 s, so 0.6 is still inside and 0.9 is past it. The callback
    // comes once for the whole set, not once per play.
    Run(0.6f);
    EXPECT_TRUE(f.upIn->playing());
    Run(0.3f);
    EXPECT_FALSE(f.upIn->playing());
    EXPECT_EQ(done, 1);

    // A count of -1 repeats until stopped.
    f.upIn->Play([&] { ++done; }, -1, 0);
    Run(5);
    EXPECT_TRUE(f.upIn->playing());
    // The first flag jumps to the end values, the second decides whether the callback runs.
    f.upIn->Stop(true, false);
    EXPECT_FLOAT_EQ(f.panel->y(), 380);
    EXPECT_EQ(done, 1);
    f.upIn->Play([&] { ++done; });
    f.upIn->Stop(true, true);
    EXPECT_EQ(done, 2);

    // With a delay nothing moves until it has passed; destroying the owner ends it quietly.
    f.panel->SetY(0);
    f.upIn->Play([&] { ++done; }, 1, 0.5f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(f.panel->y(), 0);
    f.view->Dispose();
    // Long enough to pass the rest of the delay and the slide, so a surviving transition would
    // have raised `done` to 3.
    Run(1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Transition::playingCount(), 0);
}

}  // namespace
}  // namespace gui::test
