#pragma once
// A sound name as the game plays it, and the resource path of its clip.
#include <cstdint>
#include <string>

#include "data/ConfigRecord.h"

namespace game {

class Sound : public ConfigRecord {
  public:
    int32_t ID = 0;
    std::string Name;
    std::string URL;

    int Key() const override { return ID; }
};

}  // namespace game
