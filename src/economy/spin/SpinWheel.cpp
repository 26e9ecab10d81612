#include "economy/spin/SpinWheel.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct Range {
    float from;
    float to;
    int coins;
};

constexpr std::array<Range, 9> kRanges = {{{0, 22.5f, 100},
                                           {22.5f, 67.5f, 150},
                                           {67.5f, 112.5f, 115},
                                           {112.5f, 157.5f, 120},
                                           {157.5f, 202.5f, 110},
                                           {202.5f, 247.5f, 100},
                                           {247.5f, 292.5f, 105},
                                           {292.5f, 337.5f, 125},
                                           {337.5f, 360, 100}}};

}  // namespace

const std::array<int, SpinWheel::kSectors>& SpinWheel::SectorCoins() {
    static const std::array<int, kSectors> coins = [] {
        std::array<int, kSectors> c{};
        for (int i = 0; i < kSectors; ++i) c[i] = kRanges[i].coins;
        return c;
    }();
    return coins;
}

int SpinWheel::PrizeAt(float rotation) {
    // Rounded, not truncated: a truncated 22.5 would read 22 and pay the sector before the edge.
    const double whole = std::round(static_cast<double>(rotation));
    double angle = std::fmod(whole, 360.0);
    if (angle < 0) angle += 360.0;
    for (const Range& r : kRanges)
        if (angle >= r.from && angle < r.to) return r.coins;
    return kRanges.front().coins;
}

void SpinWheel::Start(int durationMs) {
    spinning_ = true;
    timeLeftMs_ = durationMs;
    // Only the angle matters: keeping it small keeps a float exact to well under a degree.
    rotation_ = std::fmod(rotation_, 360.0f);
    lastTickRotation_ = rotation_;
}

SpinWheel::Step SpinWheel::Tick(int elapsedMs) {
    Step step;
    if (!spinning_) return step;
    const float dt = static_cast<float>(elapsedMs) / 1000.0f;
    if (timeLeftMs_ - elapsedMs > 0) {
        speed_ = std::min(speed_ + kAcceleration * dt, kTopSpeed);
        if (timeLeftMs_ - elapsedMs < kSlowDownMs) {
            step.slowDownBegan = timeLeftMs_ >= kSlowDownMs;
            speed_ = std::max(speed_ - kDeceleration * dt, kFloorSpeed);
        }
        rotation_ += speed_ * dt;
        const float inSector = std::fmod(rotation_, 45.0f);
        if (rotation_ - lastTickRotation_ > 40 && (inSector < 5 || inSector > 40)) {
            step.tick = true;
            lastTickRotation_ = rotation_;
        }
    }
    timeLeftMs_ -= elapsedMs;
    if (timeLeftMs_ <= 0) {
        spinning_ = false;
        step.stopped = true;
    }
    return step;
}

}  // namespace game
