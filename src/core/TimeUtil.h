#pragma once

namespace game {

// Wall-clock helpers for day-based features, on the local-time scale: seconds since 1970-01-01 00:00
// read on the local clock (Unix time plus the zone offset).
class TimeUtil {
  public:
    static double NowSeconds();
    // 00:00 of the next local day on the same scale; always later than NowSeconds().
    static double NextMidnightSeconds();
};

}  // namespace game
