#pragma once
// The interstitials' fallback: an interstitial that shows but never sends an event still completes
// about 62 polls after its show. Started at 2000 by a show, it drops by 16 each poll that reports
// nothing; the poll at which it was in 17..1015 before the drop reports success. It stops once the
// show has reported, so a late count can never answer a later ad's callback.
namespace game {

class InterstitialCountdown {
  public:
    static constexpr int kStart = 2000;
    static constexpr int kStep = 16;
    static constexpr int kLow = 17;
    static constexpr int kHigh = 1015;

    void Start() { left_ = kStart; }
    void Stop() { left_ = 0; }
    // For a poll that reported nothing: true when the show counts as done now.
    bool Step() {
        if (left_ <= 0) return false;
        const int before = left_;
        left_ -= kStep;
        if (before >= kLow && before <= kHigh) {
            left_ = 0;
            return true;
        }
        return false;
    }

  private:
    int left_ = 0;
};

}  // namespace game
