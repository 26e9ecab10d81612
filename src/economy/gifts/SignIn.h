#pragma once
// The daily sign-in's rules, apart from its window. Days are local day numbers (whole days since
// 1970 on TimeUtil's scale), so the turn of the year continues a streak and a clock set back or
// forward never pays twice: a claim is open only on a day later than the last one, and the saved
// day never moves back.
#include <array>

namespace game {

class SignIn {
  public:
    static constexpr int kDays = 7;
    static constexpr const char* kDayIndexKey = "_DayIndex";

    // Coins of streak days 1..7.
    static const std::array<int, kDays>& Gifts();
    // Today's gift is still open.
    static bool IsSignDay();
    // The streak position shown today: the day after the last claim goes on from it, any other day
    // starts again at 0 (day 1).
    static int CurrentIndex();
    // Records today's claim at `index`; returns its coins.
    static int Claim(int index);
};

}  // namespace game
