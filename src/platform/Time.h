#pragma once
// The engine clock, advanced by the App backend once per frame.
#include <cstdint>
#include <ctime>

namespace platform {

class Time {
  public:
    // Seconds of engine time at the start of this frame; does not advance while the host has
    // suspended the app (losing focus on the desktop keeps it running).
    static double frameTime();
    // Seconds since the previous frame.
    static float deltaTime();
    // Seconds of real time since start (headless: virtual).
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Display refresh rate (headless: 60).
    static int ScreenRefreshRate();
    // Local wall clock as seconds since 1970-01-01 00:00 *local time* (Unix time + UTC offset).
    // After FixLocalNow it starts at that local time and advances with realtimeSinceStartup.
    static double LocalNowSeconds();
    static void FixLocalNow(const std::tm& localStart);

    // While held (the app suspended behind a full-screen activity) frame time stands still and
    // deltaTime is 0; real time goes on. Released, frame time continues from where it stopped.
    static void HoldFrameClock(bool held);

    // For the backends only:
    // Starts a frame: frameCount() becomes the number of frames begun before, deltaTime() the step.
    static void BeginFrame(double frameTimeSec, double realTimeSec);
    static void SetScreenRefreshRate(int hz);
    // Back to the state before the first frame (App::Start; tests).
    static void Reset();
};

}  // namespace platform
