#pragma once

namespace game {

// Wall-clock helpers for day-based features, on the local-time scale: seconds since 1970-01-01 00:00
// read on the local clock (Unix time plus the zone offset).
class TimeUtil {
  public:
    static double NowSeconds();
    // 00:00 of the next local day on the same scale; always later than NowSeconds().
    static double NextMidnightSeconds();

    // The local calendar of NowSeconds(): the year (2025), the day of the year (1 January is 1,
    // 5 February is 36) and the day number (whole days since 1970-01-01; 10 April 2025 is 20188).
    struct CalendarDay {
        int year = 1970;
        int dayOfYear = 1;
        long dayNumber = 0;
    };
    static CalendarDay Today();
    static CalendarDay DayOf(double localSeconds);
};

}  // namespace game
