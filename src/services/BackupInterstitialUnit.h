#pragma once
// An interstitial of the backup SDK, ready when that SDK says it has one.
#include "services/InterstitialUnit.h"

namespace game {

class BackupInterstitialUnit : public InterstitialUnit {
  public:
    explicit BackupInterstitialUnit(std::vector<std::string> ids);
    bool IsReady() override { return ad_ && ad_->loaded(); }
};

}  // namespace game
