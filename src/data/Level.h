#pragma once
// One experience level: `_Exp` is the experience needed to leave it.
#include <cstdint>

#include "data/ConfigRecord.h"

namespace game {

class Level : public ConfigRecord {
  public:
    int32_t _ID = 0;
    int32_t _Exp = 0;
    int32_t _Stars = 0;

    int Key() const override { return _ID; }
};

}  // namespace game
