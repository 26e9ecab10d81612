#pragma once
// The engine's random source. Own generator (not std distributions) so a seed gives the same
// sequence with every standard library.
#include <cstdint>

namespace platform {

class Random {
  public:
    static void Seed(uint64_t seed);  // --seed; default seed from the clock
    // Uniform; returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max].
    static float Range(float min, float max);
    // [0, 1]
    static float Value();
};

}  // namespace platform
