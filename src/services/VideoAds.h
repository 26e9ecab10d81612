#pragma once
// A rewarded ad of the main SDK. Ready while it holds a loaded ad (its load second above 0). The
// reward counts once the ad has made an impression or granted the reward; closing before either,
// or a show that fails, is a failure at the next poll.
#include "services/AdUnit.h"

namespace game {

class VideoAds : public AdUnit {
  public:
    explicit VideoAds(std::vector<std::string> ids);
    float ReloadDelay() const override { return 20; }
    int Poll(float dtSec) override;
    void Show() override;
    bool IsReady() override { return loadSecond > 0; }
    // Drops a loaded ad so that a fresh one loads (the expiry's log line).
    void Clean();

    // Whole seconds of real time at which the ad loaded; -1 when used or failed.
    int loadSecond = -1;

  protected:
    void OnAdEvent(AdEvent event) override;

  private:
    std::shared_ptr<SimAd> showing_;
};

}  // namespace game
