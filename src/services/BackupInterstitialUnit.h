#pragma once
// An interstitial of the backup SDK, ready when that SDK says it has one.
#include "services/AdUnit.h"
#include "services/InterstitialCountdown.h"

namespace game {

class BackupInterstitialUnit : public AdUnit {
  public:
    explicit BackupInterstitialUnit(std::vector<std::string> ids);
    int Poll(float dtSec) override;
    void Show() override;
    bool IsReady() override { return ad_ && ad_->loaded(); }

  protected:
    void OnAdEvent(AdEvent event) override;

  private:
    InterstitialCountdown countdown_;
    std::shared_ptr<SimAd> showing_;
};

}  // namespace game
