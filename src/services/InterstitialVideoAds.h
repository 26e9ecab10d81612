#pragma once
// A rewarded interstitial of the main SDK: success once the reward is granted, failure when it is
// closed (or fails to show) before that.
#include "services/AdUnit.h"

namespace game {

class InterstitialVideoAds : public AdUnit {
  public:
    explicit InterstitialVideoAds(std::vector<std::string> ids);
    float ReloadDelay() const override { return 20; }
    void Request(bool silent) override;
    int Poll(float dtSec) override;
    void Show() override;
    bool IsReady() override { return loadSecond > 0; }
    void Clean();

    int loadSecond = -1;

  protected:
    void OnAdEvent(AdEvent event) override;

  private:
    std::shared_ptr<SimAd> showing_;
};

}  // namespace game
