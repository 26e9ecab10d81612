#pragma once
#include <cstdint>

namespace game {

// How a TimeMgr chain is driven; see TimeMgr for what each flag hands its callbacks.
enum class TimerFlag : uint8_t {
    InterTimer = 1,  // interval timers with a repeat limit
    Index = 16,      // per frame, elapsed time in whole 16 ms steps
    Float = 32,      // per frame, exact elapsed time
    Share = 64,      // per frame, elapsed time with a catch-up cap
};

}  // namespace game
