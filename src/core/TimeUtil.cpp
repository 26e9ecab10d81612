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

}  // namespace game
