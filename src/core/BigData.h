#pragma once
#include <cstdint>

namespace game {

// Two 64-bit integers carried as one value (host-platform payloads).
struct BigData {
    int64_t _Value1 = 0;
    int64_t _Value2 = 0;

    bool operator==(const BigData&) const = default;
};

}  // namespace game
