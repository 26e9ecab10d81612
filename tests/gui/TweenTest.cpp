/*
 * Checks the easing curves, the tween runner and the timers by feeding them time by hand. Some
 * tests step a single tweener, others advance all of them through GTween::Update, and others let
 * the fixture's Run move time on, with callbacks writing into locals that the test then reads.
 * Tweens and timers live in static or singleton registries, so several tests also check that
 * nothing is left in them.
 */
#include <cmath>

#include "SceneFixture.h"

namespace gui::test {
namespace {

using TweenTest = ToolkitTest;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneAndKnownPointsHold) {
    // The loop takes ElasticOut as the last enumerator, so an ease declared after it would not be
    // covered here.
    for (int e = 0; e <= static_cast<int>(EaseType::ElasticOut); ++e) {
        const auto ease = static_cast<EaseType>(e);
        EXPECT_NEAR(EaseManager::Evaluate(ease, 0), 0, 1e-5) << e;
        EXPECT_NEAR(EaseManager::Evaluate(ease, 1), 1, 1e-5) << e;
        EXPECT_NEAR(EaseManager::Evaluate(ease, -3), 0, 1e-5) << "clamped below, " << e;
        EXPECT_NEAR(EaseManager::Evaluate(ease, 7), 1, 1e-5) << "clamped above, " << e;
    }
    // The expected values follow from the curves: QuadInOut at 0.25 is 2 * 0.25^2 = 0.125, and
    // CubicInOut at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    struct Case {
        EaseType ease;
        float t, expected;
    } cases[] = {
        {EaseType::Linear, 0.25f, 0.25f},       {EaseType::QuadIn, 0.5f, 0.25f},
        {EaseType::QuadOut, 0.5f, 0.75f},       {EaseType::QuadInOut, 0.25f, 0.125f},
        {EaseType::CubicIn, 0.5f, 0.125f},      {EaseType::CubicOut, 0.5f, 0.875f},
        {EaseType::CubicInOut, 0.75f, 0.9375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseManager::Evaluate(c.ease, c.t), c.expected, 1e-5);
    // Back eases overshoot: below 0 early for back-in, above 1 late for back-out.
    EXPECT_LT(EaseManager::Evaluate(EaseType::BackIn, 0.2f), 0);
    EXPECT_GT(EaseManager::Evaluate(EaseType::BackOut, 0.8f), 1);
    EXPECT_EQ(EaseManager::Parse("cubic-out"), EaseType::CubicOut);
    EXPECT_EQ(EaseManager::Parse("wobble"), std::nullopt);
}

TEST_F(TweenTest, StepReturnsLeftoverTimeAndChainedTweenStartsOnTime) {
    GTweener& a = GTween::To(0.0f, 10.0f, 0.5f).SetEase(EaseType::Linear);
    // Step returns the time it could not use. 0.3 s of a 0.5 s tween is all used, which leaves 0
    // and a value of 10 * 0.3 / 0.5 = 6; the next 0.4 s needs only 0.2, so 0.2 comes back.
    EXPECT_FLOAT_EQ(a.Step(0.3f), 0);
    EXPECT_NEAR(a.value().x, 6, 1e-4);
    EXPECT_NEAR(a.Step(0.4f), 0.2f, 1e-5);
    EXPECT_TRUE(a.completed());
    EXPECT_FLOAT_EQ(a.value().x, 10);

    // Through the runner: the tween made by the completion callback gets the 0.05 s left over.
    float second = -1;
    GTween::To(0.0f, 1.0f, 0.1f).OnComplete([&] {
        GTween::To(0.0f, 100.0f, 1.0f).SetEase(EaseType::Linear).OnUpdate([&](GTweener& t) {
            second = t.value().x;
        });
    });
    // The first tween ends after 0.1 s of this 0.15 s update, and the one made in its callback is
    // stepped by the remaining 0.05 s within the same call: 100 * 0.05 = 5. A lost remainder would
    // leave second at -1 or 0.
    GTween::Update(0.15f);
    EXPECT_NEAR(second, 5, 1e-3);
}

TEST_F(TweenTest, YoyoRepeatRunsBackAndEndsWhereItsLastRunEnds) {
    // A repeat of 1 means two runs, 2 s in all, and yoyo plays the second one backwards. After 1.5
    // s the value is back at 5, after 1.75 s at 2.5, and the last 0.5 s step uses 0.25 and returns
    // 0.25.
    GTweener& t = GTween::To(0.0f, 10.0f, 1.0f).SetEase(EaseType::Linear).SetRepeat(1, true);
    t.Step(1.5f);
    EXPECT_NEAR(t.value().x, 5, 1e-4);  // half way back
    t.Step(0.25f);
    EXPECT_NEAR(t.value().x, 2.5f, 1e-4);
    EXPECT_NEAR(t.Step(0.5f), 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(t.value().x, 0);  // two runs: ends at the start

    GTweener& forever = GTween::To(0.0f, 1.0f, 0.1f).SetRepeat(-1, true);
    // 16 s in total, or 160 runs of 0.1 s, and a repeat of -1 still does not complete.
    for (int i = 0; i < 1000; ++i) forever.Step(0.016f);
    EXPECT_FALSE(forever.completed());
}

TEST_F(TweenTest, KillFiresNothingUnlessAskedToCompleteAndHandlesGoStale) {
    int completes = 0;
    GTweener& a = GTween::To(0.0f, 1.0f, 1.0f).OnComplete([&] { ++completes; });
    TweenHandle ha = a.handle();
    // Run goes past the tween's full second, so a completion that was only postponed by the kill
    // would show up in the count.
    a.Kill(false);
    Run(2);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(ha.running());

    float last = 0;
    GTweener& b =
        GTween::To(0.0f, 8.0f, 1.0f).OnUpdate([&](GTweener& t) { last = t.value().x; }).OnComplete([&] {
            ++completes;
        });
    // Kill(true) jumps to the end value, fires the update callback with it and then the
    // completion, all before it returns; hence last is 8 with no time passing.
    b.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(last, 8);
    Run(0.1f);
    EXPECT_EQ(GTween::runningTweens(), 0);
    // The pooled tweener is reused; the old handle must not reach the new tween.
    TweenHandle hb = b.handle();
    GTween::To(0.0f, 1.0f, 1.0f);
    EXPECT_FALSE(hb.running());
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    auto* img = AddTo<GGraph>(GRoot::inst(), "g", 0, 0, 10, 10);
    int completes = 0;
    img->TweenMove({100, 0}, 1.0f).OnComplete([&] { ++completes; });
    // A second tween on the same target, so that disposing has to end more than one.
    img->TweenFade(0, 1.0f);
    EXPECT_TRUE(GTween::IsTweening(img));
    Run(0.5f);
    // Shows the move was really under way before the target goes; otherwise the silent end below
    // would prove little.
    EXPECT_GT(img->x(), 0);
    img->Dispose();
    Run(1.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(GTween::runningTweens(), 0);
}

TEST_F(TweenTest, ObjectHelpersApplyEaseAndColourTweensLerpChannels) {
    auto* g = AddTo<GGraph>(GRoot::inst(), "g", 0, 0, 10, 10);
    g->TweenScale({2, 3}, 1.0f).SetEase(EaseType::Linear);
    Run(0.5f);
    EXPECT_NEAR(g->scaleX(), 1.5f, 0.02f);
    EXPECT_NEAR(g->scaleY(), 2.0f, 0.04f);
    Color seen;
    GTween::To(Color{0, 0, 0, 255}, Color{200, 100, 50, 255}, 1.0f).OnUpdate([&](GTweener& t) {
        seen = t.value().color();
    });
    GTween::Update(0);  // moves it from "added" to running
    GTween::Update(0.5f);
    // Each channel is halfway between its two ends: 200 / 2, 100 / 2 and 50 / 2.
    EXPECT_EQ(seen.r, 100);
    EXPECT_EQ(seen.g, 50);
    EXPECT_EQ(seen.b, 25);
}

TEST_F(TweenTest, TimersAddedDuringUpdateWaitAndRemovalsNeverFire) {
    Timers& timers = Timers::inst();
    std::vector<std::string> fired;
    // Declared before the first timer because that callback removes the second one through this
    // variable, which gets its id only further down.
    TimerId later = 0;
    timers.CallLater(0.1f, [&] {
        fired.push_back("first");
        // Added during the update: must not run in this same update even though its delay is 0.
        timers.CallLater(0, [&] { fired.push_back("added"); });
        timers.Remove(later);
    });
    later = timers.CallLater(0.1f, [&] { fired.push_back("removed"); });
    // 0.2 s makes both 0.1 s timers due in one update. The first to run removes the second, which
    // must then stay silent although its time has come.
    timers.Update(0.2f);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    timers.Update(0.016f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(timers.count(), 0);
}

TEST_F(TweenTest, TimerRepeatsKeepRhythmAndDieWithTheirOwner) {
    Timers& timers = Timers::inst();
    int ticks = 0;
    timers.Add(0.1f, 3, [&] { ++ticks; });
    // Ten steps of 0.05 s would be enough for five ticks, so the count of 3 comes from the repeat
    // limit and not from the time running out.
    for (int i = 0; i < 10; ++i) timers.Update(0.05f);
    EXPECT_EQ(ticks, 3);

    auto* owner = AddTo<GGraph>(GRoot::inst(), "owner", 0, 0, 1, 1);
    int ownerTicks = 0;
    const TimerId id = timers.Add(
        0.1f, 0, [&] { ++ownerTicks; }, owner);
    timers.Update(0.1f);
    EXPECT_EQ(ownerTicks, 1);
    // The timer is tied to its owner: 0.5 s after the disposal would be time for more ticks, yet
    // the count stays at 1 and the id is no longer known.
    owner->Dispose();
    timers.Update(0.5f);
    EXPECT_EQ(ownerTicks, 1);
    EXPECT_FALSE(timers.Exists(id));
}

}  // namespace
}  // namespace gui::test
