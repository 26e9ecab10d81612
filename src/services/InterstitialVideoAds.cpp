#include "services/InterstitialVideoAds.h"

namespace game {

InterstitialVideoAds::InterstitialVideoAds(std::vector<std::string> ids)
    : AdUnit(AdSource::Main, AdFormat::RewardedInterstitial, std::move(ids)) {}

void InterstitialVideoAds::Request(bool silent) {
    // An empty id is never requested.
    if (_Ids.empty() || _Ids.front().empty()) return;
    AdUnit::Request(silent);
}

void InterstitialVideoAds::Clean() {
    if (loadSecond <= 0) return;
    loadSecond = -1;
    Drop("InterstitialVideoAds");
    _Timer = ReloadDelay();
}

int InterstitialVideoAds::Poll(float dtSec) {
    if (loadSecond > 0 && RealSecond() - loadSecond > kExpirySec) Clean();
    if (settled_) showing_.reset();
    return AdUnit::Poll(dtSec);
}

void InterstitialVideoAds::Show() {
    showing_ = ad_;
    AdUnit::Show();
}

void InterstitialVideoAds::OnAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            _State = AdLoadState::DONE;
            loadSecond = RealSecond();
            break;
        case AdEvent::LoadFailed:
            loadSecond = -1;
            TryNextId();
            break;
        case AdEvent::Opened:
            if (!settled_) _State = AdLoadState::NONE;
            loadSecond = -1;
            break;
        case AdEvent::ShowFailed:
            loadSecond = -1;
            Settle(AdLoadState::CLOSE);
            break;
        case AdEvent::Reward:
            Settle(AdLoadState::SHOW);
            break;
        case AdEvent::Closed:
            Settle(AdLoadState::CLOSE);
            break;
        case AdEvent::Impression:
        case AdEvent::Clicked:
            break;
    }
}

}  // namespace game
