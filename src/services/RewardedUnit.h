#pragma once
// What the rewarded kinds of ad unit share: ready while they hold a loaded ad, the ad object kept
// for the length of its show, and a show that counts only once it paid (the reward, or for the
// main SDK's video also the impression); closing before that, or a show that fails, is a failure
// at the next poll.
#include "services/AdUnit.h"

namespace game {

class RewardedUnit : public AdUnit {
  public:
    struct Traits {
        const char* logName;  // names the unit in the expiry's log line
        bool impressionPays;  // an impression already counts as watched
        bool gameClock;       // the load second is read on the game clock, not real time
        bool expires;         // a loaded ad older than kExpirySec is dropped
    };

    RewardedUnit(AdSource source, AdFormat format, std::vector<std::string> ids, Traits traits);
    float ReloadDelay() const override { return 20; }
    int Poll(float dtSec) override;
    void Show() override;
    bool IsReady() override { return loadSecond > 0; }
    // Drops a loaded ad so that a fresh one loads (the expiry's log line).
    void Clean();

    // Whole seconds (of the unit's clock) at which the ad loaded; -1 when used or failed.
    int loadSecond = -1;

  protected:
    void OnAdEvent(AdEvent event) override;

  private:
    Traits traits_;
    std::shared_ptr<SimAd> showing_;
};

}  // namespace game
