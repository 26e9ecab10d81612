#include "services/VideoAds.h"

namespace game {

VideoAds::VideoAds(std::vector<std::string> ids)
    : AdUnit(AdSource::Main, AdFormat::Rewarded, std::move(ids)) {}

void VideoAds::Clean() {
    if (loadSecond <= 0) return;
    loadSecond = -1;
    Drop("VideoAds");
    _Timer = ReloadDelay();
}

int VideoAds::Poll(float dtSec) {
    if (loadSecond > 0 && RealSecond() - loadSecond > kExpirySec) Clean();
    if (settled_) showing_.reset();
    return AdUnit::Poll(dtSec);
}

void VideoAds::Show() {
    showing_ = ad_;
    AdUnit::Show();
}

void VideoAds::OnAdEvent(AdEvent event) {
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
        case AdEvent::Impression:
        case AdEvent::Reward:
            Settle(AdLoadState::SHOW);
            break;
        case AdEvent::Closed:
            Settle(AdLoadState::CLOSE);
            break;
        case AdEvent::Clicked:
            break;
    }
}

}  // namespace game
