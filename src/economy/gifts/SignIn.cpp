#include "economy/gifts/SignIn.h"

#include <string>

#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/CoinMgr.h"
#include "platform/Platform.h"

namespace game {

namespace {
long Today() {
    return TimeUtil::Today().dayNumber;
}
int LastClaimDay() {
    return PlayerPrefsMgr::GetInt(CoinMgr::kSignDayKey, 0);
}
}  // namespace

const std::array<int, SignIn::kDays>& SignIn::Gifts() {
    static const std::array<int, kDays> gifts = {45, 65, 85, 100, 120, 150, 300};
    return gifts;
}

bool SignIn::IsSignDay() {
    return Today() > LastClaimDay();
}

int SignIn::CurrentIndex() {
    if (static_cast<long>(LastClaimDay()) + 1 != Today()) return 0;
    const int saved = PlayerPrefsMgr::GetInt(kDayIndexKey, 0);
    if (saved < 0 || saved >= kDays) {
        platform::Log::Warn("SignIn: the saved streak day " + std::to_string(saved) +
                            " is outside 0..6; the streak starts again at day 1");
        return 0;
    }
    return (saved + 1) % kDays;
}

int SignIn::Claim(int index) {
    if (index < 0 || index >= kDays) index = 0;
    const long today = Today();
    if (today > LastClaimDay()) PlayerPrefsMgr::SetInt(CoinMgr::kSignDayKey, static_cast<int>(today));
    PlayerPrefsMgr::SetInt(kDayIndexKey, index);
    return Gifts()[static_cast<size_t>(index)];
}

}  // namespace game
