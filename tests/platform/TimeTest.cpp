#include <gtest/gtest.h>

#include <ctime>

#include "platform/Time.h"

namespace platform {
namespace {

TEST(Time, LocalNowIsUnixTimePlusOffsetUntilFixedThenFollowsEngineTime) {
    // Nothing unfixes the start (App::Start resets the clock after --now), so this holds once per
    // process: the only test here that fixes it, and ctest gives every test its own process.
    Time::Reset();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_NEAR(Time::LocalNowSeconds(), static_cast<double>(now + local.tm_gmtoff), 2.0);

    std::tm start{};
    start.tm_year = 2024 - 1900;
    start.tm_mon = 2;  // March
    start.tm_mday = 5;
    start.tm_hour = 23;
    start.tm_min = 59;
    start.tm_sec = 30;
    start.tm_isdst = 1;  // local wall time as given, whatever the season
    Time::FixLocalNow(start);
    const double fixed = 1709683170.0;  // 2024-03-05 23:59:30 on the local-seconds scale
    EXPECT_EQ(Time::LocalNowSeconds(), fixed);
    Time::BeginFrame(0, 0);
    Time::BeginFrame(1.0, 45.5);
    EXPECT_EQ(Time::LocalNowSeconds(), fixed + 45.5);
    // The day boundary is crossed on the local scale: 30 s later it is the next local day.
    EXPECT_EQ(static_cast<int64_t>(Time::LocalNowSeconds()) / 86400, static_cast<int64_t>(fixed) / 86400 + 1);
}

TEST(Time, FramesCountFromZeroAndDeltaIsTheStep) {
    Time::Reset();
    Time::SetScreenRefreshRate(60);
    Time::BeginFrame(0.0, 0.0);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    Time::BeginFrame(0.25, 0.3);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_EQ(Time::frameTime(), 0.25);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.3);
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    Time::Reset();
}

}  // namespace
}  // namespace platform
