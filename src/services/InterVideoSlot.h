/*
 * Owns one InterstitialVideoAds and forwards polling, readiness and showing to it. It is created
 * with the slot, and the reference from main() is valid only as long as the slot lives.
 */
#pragma once
// The rewarded-interstitial place (main SDK only).
#include <memory>

#include "services/InterstitialVideoAds.h"

namespace game {

class InterVideoSlot {
  public:
    explicit InterVideoSlot(std::vector<std::string> ids)
        : main_(std::make_unique<InterstitialVideoAds>(std::move(ids))) {}
    int Poll(float dtSec) { return main_->Poll(dtSec); }
    bool IsReady() { return main_->IsReady(); }
    void Show() { main_->Show(); }
    InterstitialVideoAds& main() { return *main_; }

  private:
    std::unique_ptr<InterstitialVideoAds> main_;
};

}  // namespace game
