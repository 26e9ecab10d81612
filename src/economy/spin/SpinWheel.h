#pragma once
// The prize wheel's motion and prize table, apart from its view: the window drives it once per
// frame, the statistics benchmark drives it without a window.
#include <array>

namespace game {

class SpinWheel {
  public:
    static constexpr int kSectors = 8;
    static constexpr float kAcceleration = 500;   // degrees/s per second while spinning
    static constexpr float kDeceleration = 1000;  // degrees/s per second in the last two seconds
    static constexpr float kTopSpeed = 1000;      // degrees/s
    static constexpr float kFloorSpeed = 100;     // degrees/s, the slowest the wheel turns
    static constexpr int kSlowDownMs = 2000;
    static constexpr int kMinSpinMs = 5000;  // a spin lasts [kMinSpinMs, kMaxSpinMs) ms
    static constexpr int kMaxSpinMs = 7000;

    // Coins of the eight visible sectors "t0".."t7", clockwise from 0 degrees.
    static const std::array<int, kSectors>& SectorCoins();
    // The prize of a wheel stopped at `rotation` degrees (any value, also negative or past 360): the
    // angle is rounded to whole degrees, then taken modulo 360, and matched against the nine
    // half-open ranges (the first and last together form the sector across 0 degrees).
    static int PrizeAt(float rotation);

    // What one frame of motion brought.
    struct Step {
        bool slowDownBegan = false;  // the first frame under two seconds left: the stop sound
        bool tick = false;           // a sector edge passed under the pointer: the tick sound
        bool stopped = false;        // the time ran out: the spin is over
    };

    void Start(int durationMs);
    Step Tick(int elapsedMs);

    bool spinning() const { return spinning_; }
    float rotation() const { return rotation_; }
    float speed() const { return speed_; }
    int timeLeftMs() const { return timeLeftMs_; }

  private:
    float rotation_ = 0;
    float lastTickRotation_ = 0;
    // Kept from one spin to the next, as a wheel keeps turning slowly until it is pushed again.
    float speed_ = 0;
    int timeLeftMs_ = 0;
    bool spinning_ = false;
};

}  // namespace game
