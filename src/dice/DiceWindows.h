#pragma once
// Small helpers the dice mode's run steps and windows share.
#include <functional>

namespace game {

class DiceWindows {
  public:
    // Shows an interstitial and runs `then` from its callback whatever the outcome; with nobody
    // answering ShowInterstitial (no ad module) `then` runs at once.
    static void ShowInterstitialThen(std::function<void()> then);
};

}  // namespace game
