#pragma once
// A look the player can choose: `Index` is its kind (0 background, 1 hexagon blocks), `ID` its
// number inside the kind. `Coin` > 0 sells it for coins, `Video` > 0 unlocks it with a video.
#include <cstdint>

#include "data/ConfigRecord.h"

namespace game {

class Theme : public ConfigRecord {
  public:
    int32_t ID = 0;
    int32_t Index = 0;
    int32_t Coin = 0;
    int32_t Video = 0;

    static constexpr int kKindStride = 10000;
    // The key of look `id` of kind `index`.
    // Computed in 64 bits: table values are outside data and must not overflow into undefined
    // behaviour (the result wraps like any int conversion).
    static constexpr int GetKey(int index, int id) {
        return static_cast<int>(static_cast<int64_t>(id) + static_cast<int64_t>(index) * kKindStride);
    }
    int Key() const override { return GetKey(Index, ID); }
};

}  // namespace game
