#pragma once
// A rewarded interstitial of the main SDK: success once the reward is granted.
#include "services/RewardedUnit.h"

namespace game {

class InterstitialVideoAds : public RewardedUnit {
  public:
    explicit InterstitialVideoAds(std::vector<std::string> ids);
    void Request(bool silent) override;
};

}  // namespace game
