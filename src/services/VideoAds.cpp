/*
 * Configures the shared rewarded unit for the main source, with real-time load seconds and
 * expiring ads.
 */
#include "services/VideoAds.h"

namespace game {

VideoAds::VideoAds(std::vector<std::string> ids)
    : RewardedUnit(AdSource::Main, AdFormat::Rewarded, std::move(ids),
                   {.logName = "VideoAds", .impressionPays = true, .gameClock = false, .expires = true}) {}

}  // namespace game
