#include "platform/Random.h"

#include <chrono>
#include <limits>

namespace platform {
namespace {

// PCG32 (XSH RR), O'Neill 2014: small, fast and the same on every standard library.
class Pcg32 {
  public:
    void Seed(uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }
    uint32_t Next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
    }
    // Uniform in [0, bound) by rejecting the short last bucket, so small ranges carry no bias.
    uint32_t Below(uint32_t bound) {
        uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        for (;;) {
            uint32_t r = Next();
            if (r >= threshold) return r % bound;
        }
    }

  private:
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    uint64_t state_ = 0x853c49e6748fea9bULL;
};

Pcg32& Generator() {
    static Pcg32 generator = [] {
        Pcg32 g;
        g.Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        return g;
    }();
    return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Generator().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Generator().Below(span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    float v = min + (max - min) * Value();
    return v > max ? max : v;
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both ends.
    return static_cast<float>(Generator().Next() >> 8) / 16777215.0f;
}

}  // namespace platform
