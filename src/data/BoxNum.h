#pragma once
// A number of the hexagon puzzle: the label drawn on its block, and the highest number the
// generator no longer deals while this number is the top of the board.
#include <cstdint>
#include <string>

#include "data/ConfigRecord.h"

namespace game {

class BoxNum : public ConfigRecord {
  public:
    int32_t _ID = 0;
    std::string _Data;
    int32_t Lost_numbers = 0;

    int Key() const override { return _ID; }
};

}  // namespace game
