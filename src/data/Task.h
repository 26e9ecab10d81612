#pragma once
// A daily task or an achievement tier. The task list saves full copies of these records, so the
// class stays a plain copyable value.
#include <cstdint>
#include <string>

#include "data/ConfigRecord.h"

namespace game {

class Task : public ConfigRecord {
  public:
    int32_t ID = 0;
    std::string Name;
    std::string Desc;
    int32_t bType = 0;
    int32_t StarNum = 0;
    int32_t IsDaily = 0;
    int32_t Reward = 0;
    int32_t IntParams = 0;
    std::string StrParams;
    int32_t UICoexist = 0;
    int32_t lv = 0;
    std::string achievement;

    int Key() const override { return ID; }
};

}  // namespace game
