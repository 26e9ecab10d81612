/*
 * Sets up a rewarded unit that succeeds on the reward event and not on the impression, and whose
 * ad ages by real seconds and expires.
 */
#include "services/InterstitialVideoAds.h"

namespace game {

InterstitialVideoAds::InterstitialVideoAds(std::vector<std::string> ids)
    : RewardedUnit(
          AdSource::Main, AdFormat::RewardedInterstitial, std::move(ids),
          {.logName = "InterstitialVideoAds", .impressionPays = false, .gameClock = false, .expires = true}) {
}

void InterstitialVideoAds::Request(bool silent) {
    // An empty id is never requested.
    if (_Ids.empty() || _Ids.front().empty()) return;
    AdUnit::Request(silent);
}

}  // namespace game
