#pragma once
#include <functional>

namespace game {

// TimeMgr callback; what the two arguments mean depends on the TimerFlag it was registered under.
using CallBackIntFloat = std::function<void(int, float)>;

}  // namespace game
