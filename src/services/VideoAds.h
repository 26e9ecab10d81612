#pragma once
// A rewarded ad of the main SDK; an impression already counts as watched.
#include "services/RewardedUnit.h"

namespace game {

class VideoAds : public RewardedUnit {
  public:
    explicit VideoAds(std::vector<std::string> ids);
};

}  // namespace game
