/*
 * Checks the lucky wheel's odds and payouts, then the free gift's. The odds are worked out twice,
 * by spinning each possible length once and by spinning seeded random lengths, and the two shares
 * are compared for each sector. Both go through SectorAfter, which derives the sector from the
 * final rotation without asking PrizeAt, so the later pass over the prizes compares two separate
 * calculations.
 */
#include "app/SpinBenchmark.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "economy/Economy.h"
#include "platform/Platform.h"

namespace app {

namespace {

constexpr int kSpins = 100000;
constexpr int kFrameMs = 16;
constexpr double kTolerancePoints = 0.5;

// The sector under the pointer when a wheel starting at rest stops after a spin of `lengthMs`.
int SectorAfter(int lengthMs) {
    game::SpinWheel wheel;
    wheel.Start(lengthMs);
    while (!wheel.Tick(kFrameMs).stopped) {
    }
    // Sector i is centred 45 * i degrees clockwise from the pointer once the wheel turned that far.
    const double whole = std::round(static_cast<double>(wheel.rotation()));
    // The remainder of a negative number is negative in C++, so 360 is added and the result folded
    // again to land in 0 to 359: a rotation of -30 becomes 330.
    const int angle = static_cast<int>(std::fmod(std::fmod(whole, 360.0) + 360.0, 360.0));
    // Adding 22 turns the centres into bands of 45 whole degrees: 22 gives 44 / 45 = 0, 23 gives
    // 1, and 338 to 359 give 8, which has to wrap round to sector 0.
    return ((angle + 22) / 45) % game::SpinWheel::kSectors;
}

}  // namespace

int RunSpinBenchmark() {
    using Clock = std::chrono::steady_clock;
    // Counts the half-open range the loops below walk, the maximum left out, and is the divisor of
    // the exact shares.
    constexpr int kLengths = game::SpinWheel::kMaxSpinMs - game::SpinWheel::kMinSpinMs;
    std::array<int, game::SpinWheel::kSectors> enumerated{}, simulated{};
    for (int length = game::SpinWheel::kMinSpinMs; length < game::SpinWheel::kMaxSpinMs; ++length)
        ++enumerated[static_cast<size_t>(SectorAfter(length))];

    platform::Random::Seed(20261230);
    const auto start = Clock::now();
    for (int i = 0; i < kSpins; ++i)
        ++simulated[static_cast<size_t>(
            SectorAfter(platform::Random::Range(game::SpinWheel::kMinSpinMs, game::SpinWheel::kMaxSpinMs)))];
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::printf("lucky wheel: %d seeded spins in %.2f s, %d spin lengths enumerated\n", kSpins, seconds,
                kLengths);
    std::printf("%-7s %6s %12s %12s %8s\n", "sector", "coins", "spins %", "lengths %", "diff");
    double worst = 0;
    const auto& coins = game::SpinWheel::SectorCoins();
    for (int s = 0; s < game::SpinWheel::kSectors; ++s) {
        const double sim = 100.0 * simulated[static_cast<size_t>(s)] / kSpins;
        const double exact = 100.0 * enumerated[static_cast<size_t>(s)] / kLengths;
        worst = std::max(worst, std::abs(sim - exact));
        std::printf("t%-6d %6d %11.2f%% %11.2f%% %+8.2f\n", s, coins[static_cast<size_t>(s)], sim, exact,
                    sim - exact);
    }
    // The sector a stop lands in must be the one whose prize is paid.
    for (int length = game::SpinWheel::kMinSpinMs; length < game::SpinWheel::kMaxSpinMs; ++length) {
        game::SpinWheel wheel;
        wheel.Start(length);
        while (!wheel.Tick(kFrameMs).stopped) {
        }
        // PrizeAt needs the raw rotation, which SectorAfter does not return, so the wheel is spun
        // again here. The first mismatch ends the run before the gift draws.
        if (game::SpinWheel::PrizeAt(wheel.rotation()) != coins[static_cast<size_t>(SectorAfter(length))]) {
            std::printf("FAIL: a spin of %d ms stops on a sector that pays another prize\n", length);
            return 1;
        }
    }
    std::printf("largest difference %.2f points (allowed %.1f): %s\n", worst, kTolerancePoints,
                worst <= kTolerancePoints ? "ok" : "FAIL");

    // The free gift's values: eleven equally likely steps.
    constexpr int kDraws = 100000;
    constexpr double kGiftTolerancePoints = 0.4;
    std::map<int, int> draws;
    for (int i = 0; i < kDraws; ++i) ++draws[game::FreeGiftWnd::DrawValue()];
    double giftWorst = 0;
    std::printf("free gift: %d draws, each value expected at %.2f%%\n", kDraws, 100.0 / 11);
    for (const auto& [value, count] : draws) {
        const double share = 100.0 * count / kDraws;
        giftWorst = std::max(giftWorst, std::abs(share - 100.0 / 11));
        std::printf("  %3d  %6.2f%%\n", value, share);
    }
    // A value that is never drawn has no entry in the map and so no share to miss the tolerance;
    // the size check catches it. A value passes with 8,691 to 9,490 draws.
    const bool giftOk = draws.size() == 11 && giftWorst <= kGiftTolerancePoints;
    std::printf("largest difference %.2f points (allowed %.1f): %s\n", giftWorst, kGiftTolerancePoints,
                giftOk ? "ok" : "FAIL");
    return worst <= kTolerancePoints && giftOk ? 0 : 1;
}

}  // namespace app
