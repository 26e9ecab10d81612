#include "core/TimeUtil.h"

#include <cmath>

#include "platform/Platform.h"

namespace game {

namespace {
constexpr double kSecondsPerDay = 86400;
}

double TimeUtil::NowSeconds() {
    return platform::Time::LocalNowSeconds();
}

double TimeUtil::NextMidnightSeconds() {
    // On the local scale every day starts at a whole multiple of 86400.
    return std::floor(NowSeconds() / kSecondsPerDay) * kSecondsPerDay + kSecondsPerDay;
}

TimeUtil::CalendarDay TimeUtil::Today() {
    return DayOf(NowSeconds());
}

TimeUtil::CalendarDay TimeUtil::DayOf(double localSeconds) {
    // Civil date from a day count (Howard Hinnant's days-from-civil inverse), exact for any year.
    CalendarDay day;
    day.dayNumber = static_cast<long>(std::floor(localSeconds / kSecondsPerDay));
    const long z = day.dayNumber + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doyFromMarch = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doyFromMarch + 2) / 153;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Days of the year before March 1st: 59, or 60 in a leap year.
    const long beforeMarch = leap ? 60 : 59;
    day.year = static_cast<int>(year);
    day.dayOfYear = static_cast<int>(month <= 2 ? doyFromMarch - 306 + 1 : doyFromMarch + beforeMarch + 1);
    return day;
}

}  // namespace game
