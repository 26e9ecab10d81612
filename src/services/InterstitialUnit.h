#pragma once
// An interstitial of the main SDK. Opened, closed and failed shows all count as done (the game
// goes on either way).
#include "services/AdUnit.h"
#include "services/InterstitialCountdown.h"

namespace game {

class InterstitialUnit : public AdUnit {
  public:
    explicit InterstitialUnit(std::vector<std::string> ids);
    int Poll(float dtSec) override;
    void Show() override;
    // Loaded and not expired.
    bool IsReady() override;
    void Clean();

    int loadSecond = -1;

  protected:
    // The backup SDK's interstitial: the same show, from another source, and its ads never expire.
    InterstitialUnit(AdSource source, std::vector<std::string> ids, bool expires);
    void OnAdEvent(AdEvent event) override;

  private:
    void Expire();
    bool expires_ = true;
    InterstitialCountdown countdown_;
    std::shared_ptr<SimAd> showing_;
};

}  // namespace game
