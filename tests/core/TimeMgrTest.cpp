/*
 * Drives a real TimeMgr through chosen engine times and checks which callbacks run in each frame
 * and with which values. The fixture builds a fresh manager per test; records enter its chains
 * through Register or the static AddTimer, and Tick then walks those chains, passing each callback
 * an int and a float. Expected values follow from the difference between successive Tick times, so
 * the order and spacing of the ticks matter. The last tests check the calendar arithmetic of
 * TimeUtil without a manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"

namespace game {
namespace {

// TimeMgr driven by explicit engine times in ms, starting at 0.
class TimeMgrTest : public ::testing::Test {
  protected:
    TimeMgrTest() {
        // The clock goes back to zero before the manager is built, so that a time left by an
        // earlier test cannot become its starting point.
        platform::Time::Reset();
        timer = std::make_unique<TimeMgr>();
    }

    std::unique_ptr<TimeMgr> timer;
};

// Both vectors grow by one entry per call, so equal positions belong to the same call. Recorder
// captures this, so the object must stay in place and outlive every Tick that can reach the
// callback; a copy would not receive the calls.
struct Calls {
    std::vector<int> ints;
    std::vector<float> floats;
    CallBackIntFloat Recorder() {
        return [this](int i, float f) {
            ints.push_back(i);
            floats.push_back(f);
        };
    }
};

TEST_F(TimeMgrTest, StartsWithTheAnchorTimerAndTheDisplayRate) {
    EXPECT_EQ(TimeMgr::Instance, timer.get());
    EXPECT_EQ(platform::Time::targetFrameRate(), platform::Time::ScreenRefreshRate());
    // The manager's own anchor record counts here, so the InterTimer lengths in the other tests
    // are one more than the timers they added.
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 1);
    EXPECT_EQ(timer->ChainLength(TimerFlag::Index), 0);
    timer.reset();
    EXPECT_EQ(TimeMgr::Instance, nullptr);
    EXPECT_EQ(TimeMgr::AddTimer([](int, float) {}, 16, 1), nullptr);
}

TEST_F(TimeMgrTest, IndexHandsOutWholeStepsAndCarriesTheRemainder) {
    Calls calls;
    timer->Register(TimerFlag::Index, calls.Recorder());
    timer->Tick(15.9);
    timer->Tick(32.4);
    timer->Tick(48.4);
    // At 15.9 no whole step has passed and the callback still runs, with 0. At 32.4 it gets 32 and
    // 0.4 is carried over, which makes 16.4 at 48.4 and hands out 16. The 60 frames that follow
    // check that carried fractions are neither lost nor counted twice.
    for (int i = 0; i < 60; ++i) timer->Tick(48.4 + (i + 1) * (1000.0 / 60));
    ASSERT_GE(calls.ints.size(), 3u);
    EXPECT_EQ(calls.ints[0], 0);
    EXPECT_EQ(calls.ints[1], 32);
    EXPECT_EQ(calls.ints[2], 16);
    int sum = 0;
    for (int delta : calls.ints) {
        EXPECT_EQ(delta % 16, 0);
        sum += delta;
    }
    // Never 16 ms or more behind engine time.
    const double now = 48.4 + 60 * (1000.0 / 60);
    EXPECT_LT(now - sum, 16);
    EXPECT_GE(now - sum, 0);
}

TEST_F(TimeMgrTest, PerFrameRecordsRunOncePerFrameInRegistrationOrder) {
    std::vector<std::string> order;
    timer->Register(TimerFlag::Index, [&](int, float) { order.push_back("index1"); });
    timer->Register(TimerFlag::Float, [&](int i, float f) {
        EXPECT_EQ(i, 0);
        order.push_back("float " + std::to_string(static_cast<int>(f)));
    });
    // Registered after the Float record yet run before it: registration order holds within a kind,
    // while the Index records go ahead of the Float ones. Float gets the unrounded time since the
    // last frame, 20 and then 25 - 20 = 5.
    timer->Register(TimerFlag::Index, [&](int, float) { order.push_back("index2"); });
    timer->Tick(20);
    timer->Tick(25);
    EXPECT_EQ(order,
              (std::vector<std::string>{"index1", "index2", "float 20", "index1", "index2", "float 5"}));
}

TEST_F(TimeMgrTest, ShareWorksOffHitchesInSlicesButLongPausesAtOnce) {
    Calls calls;
    timer->Register(TimerFlag::Share, calls.Recorder());
    timer->Tick(50);    // ordinary frame: the exact time
    timer->Tick(250);   // 200 ms hitch: 80 now, base 130
    timer->Tick(260);   // 130 behind: still a hitch
    timer->Tick(270);   // 60 behind: exact again
    timer->Tick(5270);  // a long pause at once
    // A slice moves the base on by only the 80 ms handed out: 50 + 80 = 130, then 130 + 80 = 210,
    // which leaves 270 - 210 = 60. The five values add up to 5270, so no time is lost.
    EXPECT_EQ(calls.floats, (std::vector<float>{50, 80, 80, 60, 5000}));
    for (int i : calls.ints) EXPECT_EQ(i, 0);
}

TEST_F(TimeMgrTest, IntervalTimerWithALimitRunsThatOftenThenLeaves) {
    Calls calls;
    TimeMgr::AddTimer(calls.Recorder(), 16, 3);
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 2);
    for (int frame = 1; frame <= 3; ++frame) timer->Tick(frame * 16.0);
    EXPECT_EQ(calls.ints.size(), 3u);
    // The float of an interval timer is a running time, not the 16 ms since its last call.
    EXPECT_EQ(calls.floats, (std::vector<float>{16, 32, 48}));
    timer->Tick(60);  // not due
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 2);
    timer->Tick(64);  // fourth due time: unlinked without a call
    EXPECT_EQ(calls.ints.size(), 3u);
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 1);
}

// Stop only marks the record; unlinking is left to the walk that finds it due. The 100th call is
// at 1600, so the next due time is 1616 and the tick at 1608 leaves the chain alone.
TEST_F(TimeMgrTest, UnlimitedTimerStaysUntilStoppedThenLeavesAtItsNextDueTime) {
    int calls = 0;
    TimerRecord* record = TimeMgr::AddTimer([&](int, float) { ++calls; }, 16, -1);
    for (int frame = 1; frame <= 100; ++frame) timer->Tick(frame * 16.0);
    EXPECT_EQ(calls, 100);
    record->Stop();
    timer->Tick(1608);  // not due: still linked
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 2);
    timer->Tick(1616);
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 1);
}

TEST_F(TimeMgrTest, ALateTimerCatchesUpOneStepPerFrame) {
    int calls = 0;
    TimeMgr::AddTimer([&](int, float) { ++calls; }, 16, -1);
    timer->Tick(1000);  // a one-second stall: one call, not 62
    EXPECT_EQ(calls, 1);
    // Frames 0.5 ms apart: one call each until the timer's clock (16 ms per call) reaches the present.
    int frames = 0;
    double now = 1000;
    while (calls < 64) {
        now += 0.5;
        const int before = calls;
        timer->Tick(now);
        ASSERT_EQ(calls, before + 1) << "frame at " << now;
        ++frames;
    }
    // One call was made at 1000 and 63 more follow, the last at 1031.5. The timer's clock then
    // stands at 1024 and its next due time is 1040, so the tick at 1032 makes no call.
    EXPECT_EQ(frames, 63);
    timer->Tick(now + 0.5);  // caught up: 64 * 16 = 1024 is the last due time passed
    EXPECT_EQ(calls, 64);
    timer->Tick(1040);
    EXPECT_EQ(calls, 65);
}

TEST_F(TimeMgrTest, StopInsideItsOwnCallbackAndTimersAddedThere) {
    int selfStopping = 0, added = 0;
    // Declared before AddTimer because the callback captures it by reference. It is assigned by
    // the time the callback uses it, since callbacks run from Tick and not from AddTimer.
    TimerRecord* record = nullptr;
    record = TimeMgr::AddTimer(
        [&](int, float) {
            ++selfStopping;
            record->Stop();
            TimeMgr::AddTimer([&](int, float) { ++added; }, 0, 2);
        },
        16, -1);
    timer->Tick(16);
    EXPECT_EQ(selfStopping, 1);
    EXPECT_EQ(added, 0);  // added during the walk: first visited next frame
    // The anchor, the stopped record that is still linked, and the new timer. The stopped one goes
    // at 32, its next due time; the new one has interval 0 and is due in every frame, so it fires
    // at 32 and 33 and leaves at 34.
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 3);
    timer->Tick(32);  // the stopped record is unlinked; the new one fires
    EXPECT_EQ(selfStopping, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 2);
    timer->Tick(33);
    timer->Tick(34);  // its budget of two is spent: unlinked
    EXPECT_EQ(added, 2);
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 1);
}

TEST_F(TimeMgrTest, RegistrationsFromCallbacksWaitForTheNextFrame) {
    std::vector<std::string> order;
    timer->Register(TimerFlag::Index, [&](int, float) {
        order.push_back("index");
        // True only in the first frame, so the late records are registered once. "late float" has
        // to wait too, although the Float records run after the Index ones in that same frame.
        if (order.size() == 1) {
            timer->Register(TimerFlag::Index, [&](int, float) { order.push_back("late index"); });
            timer->Register(TimerFlag::Float, [&](int, float) { order.push_back("late float"); });
        }
    });
    timer->Tick(16);
    timer->Tick(32);
    EXPECT_EQ(order, (std::vector<std::string>{"index", "index", "late index", "late float"}));
}

TEST_F(TimeMgrTest, RecordsWithoutCallbackAreSkipped) {
    int calls = 0;
    timer->Register(TimerFlag::Index, nullptr);
    timer->Register(TimerFlag::Index, [&](int, float) { ++calls; });
    TimeMgr::AddTimer(nullptr, 16, 1);
    for (int frame = 1; frame <= 5; ++frame) timer->Tick(frame * 16.0);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(timer->ChainLength(TimerFlag::InterTimer), 2);  // a silent timer is never unlinked
}

TEST(TimeUtilTest, NextMidnightIsWithinADayAhead) {
    const double now = TimeUtil::NowSeconds();
    const double midnight = TimeUtil::NextMidnightSeconds();
    EXPECT_GT(midnight - now, 0);
    // The upper bound is inclusive because exactly at midnight the next one is a full day away,
    // which is also why the difference above must be greater than zero.
    EXPECT_LE(midnight - now, 86400);
    EXPECT_EQ(std::fmod(midnight, 86400.0), 0.0);

    std::tm start{};
    start.tm_year = 2024 - 1900;
    // Months count from 0 in std::tm, so 2 is March, and dayOfYear counts from 1: 10 March is 31 +
    // 29 + 10 = 70.
    start.tm_mon = 2;
    start.tm_mday = 10;
    start.tm_hour = 23;
    start.tm_min = 59;
    start.tm_sec = 30;
    platform::Time::Reset();
    platform::Time::FixLocalNow(start);  // stays fixed for the rest of this test program
    EXPECT_NEAR(TimeUtil::NextMidnightSeconds() - TimeUtil::NowSeconds(), 30, 1e-6);
    EXPECT_EQ(TimeUtil::Today().dayOfYear, 31 + 29 + 10);  // 2024 is a leap year
    EXPECT_EQ(TimeUtil::Today().year, 2024);
}

TEST(TimeUtilTest, CalendarDays) {
    struct Case {
        long dayNumber;
        int year, dayOfYear;
    };
    const Case cases[] = {
        {0, 1970, 1},       {20088, 2024, 366}, {20089, 2025, 1},  {20124, 2025, 36},
        {20188, 2025, 100}, {20147, 2025, 59},  {20148, 2025, 60}, {19782, 2024, 60},
        {-1, 1969, 365},    {11016, 2000, 60},  {11017, 2000, 61}, {11322, 2000, 366},
    };
    for (const Case& c : cases) {
        // Noon of the day, so the day number must be rounded down and not towards zero: day -1
        // gives -43200 s, or -0.5 days, which has to become -1. The cases sit around year ends and
        // the end of February; 2000 is a leap year because it divides by 400.
        const auto day = TimeUtil::DayOf(c.dayNumber * 86400.0 + 43200);
        EXPECT_EQ(day.dayNumber, c.dayNumber);
        EXPECT_EQ(day.year, c.year) << c.dayNumber;
        EXPECT_EQ(day.dayOfYear, c.dayOfYear) << c.dayNumber;
    }
}

}  // namespace
}  // namespace game
