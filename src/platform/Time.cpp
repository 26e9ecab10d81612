/*
 * Keeps one process-wide clock that BeginFrame advances, so readers of frame time, step and count
 * see the same values for a whole frame. Time spent held is summed up and taken off later frame
 * times, which lets the clock resume without a jump. Local wall time comes from the system until
 * it is fixed, and from then on follows the stored real time.
 */
#include "platform/Time.h"

#include <optional>

namespace platform {
namespace {

constexpr int kDefaultRefreshRate = 60;

struct Clock {
    double frameTime = 0;
    float deltaTime = 0;
    double realTime = 0;
    int64_t frameCount = 0;
    int64_t framesBegun = 0;
    int targetFrameRate = kDefaultRefreshRate;
    int refreshRate = kDefaultRefreshRate;
    std::optional<double> fixedLocalStart;  // local seconds at realTimeAtFix
    double realTimeAtFix = 0;
    bool held = false;
    double heldSec = 0;  // frame time the clock stood still, taken off every later frame
};

Clock& C() {
    static Clock clock;
    return clock;
}

double LocalOffsetNow(double unixSeconds) {
    auto t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace

double Time::frameTime() {
    return C().frameTime;
}
float Time::deltaTime() {
    return C().deltaTime;
}
double Time::realtimeSinceStartup() {
    return C().realTime;
}
int64_t Time::frameCount() {
    return C().frameCount;
}
int Time::targetFrameRate() {
    return C().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    C().targetFrameRate = fps;
}
int Time::ScreenRefreshRate() {
    return C().refreshRate;
}
void Time::SetScreenRefreshRate(int hz) {
    // BeginFrame divides by this rate, so zero or less falls back to 60.
    C().refreshRate = hz > 0 ? hz : kDefaultRefreshRate;
}

double Time::LocalNowSeconds() {
    Clock& c = C();
    if (c.fixedLocalStart) return *c.fixedLocalStart + (c.realTime - c.realTimeAtFix);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    double unixSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return unixSeconds + LocalOffsetNow(unixSeconds);
}

void Time::FixLocalNow(const std::tm& localStart) {
    // The fields are local wall time; read as if UTC they give seconds since 1970 on the local scale.
    std::tm fields = localStart;
    fields.tm_isdst = 0;
    C().fixedLocalStart = static_cast<double>(timegm(&fields));
    // Anchors the fixed time to the current real time: fixed at 86400 with real time 5, it reads
    // 86410 once real time is 15.
    C().realTimeAtFix = C().realTime;
}

void Time::BeginFrame(double frameTimeSec, double realTimeSec) {
    Clock& c = C();
    double t = frameTimeSec - c.heldSec;
    // Held at frame time 2.0, an input of 2.5 adds 0.5 to heldSec and gives a step of 0. Released,
    // an input of 2.6 becomes 2.1, a step of 0.1.
    if (c.held && c.framesBegun > 0) {
        c.heldSec += t - c.frameTime;
        t = c.frameTime;
    }
    if (c.framesBegun == 0) {
        // The first frame has no predecessor to measure from, so one refresh interval stands in.
        c.deltaTime = 1.0f / static_cast<float>(c.refreshRate);
    } else {
        c.deltaTime = static_cast<float>(t - c.frameTime);
    }
    c.frameTime = t;
    c.realTime = realTimeSec;
    c.frameCount = c.framesBegun++;
}

void Time::HoldFrameClock(bool held) {
    C().held = held;
}

// A fixed local start and both rates survive; with real time and its anchor back at 0, the fixed
// clock starts over from its start value.
void Time::Reset() {
    Clock& c = C();
    c.frameTime = 0;
    c.deltaTime = 0;
    c.realTime = 0;
    c.frameCount = 0;
    c.framesBegun = 0;
    c.realTimeAtFix = 0;
    c.held = false;
    c.heldSec = 0;
}

}  // namespace platform
