#include "services/BackupInterstitialUnit.h"

namespace game {

BackupInterstitialUnit::BackupInterstitialUnit(std::vector<std::string> ids)
    : AdUnit(AdSource::Backup, AdFormat::Interstitial, std::move(ids)) {}

int BackupInterstitialUnit::Poll(float dtSec) {
    if (settled_) showing_.reset();
    int result = AdUnit::Poll(dtSec);
    if (result != -1) {
        countdown_.Stop();
    } else if (countdown_.Step()) {
        settled_ = true;
        if (_State != AdLoadState::LOAD) _State = AdLoadState::NONE;
        result = 1;
    }
    return result;
}

void BackupInterstitialUnit::Show() {
    countdown_.Start();
    showing_ = ad_;
    AdUnit::Show();
}

void BackupInterstitialUnit::OnAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            _State = AdLoadState::DONE;
            break;
        case AdEvent::LoadFailed:
            TryNextId();
            break;
        case AdEvent::Opened:
        case AdEvent::Closed:
        case AdEvent::ShowFailed:
            Settle(AdLoadState::SHOW);
            break;
        case AdEvent::Impression:
        case AdEvent::Reward:
        case AdEvent::Clicked:
            break;
    }
}

}  // namespace game
