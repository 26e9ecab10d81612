#include "services/BackupVideoUnit.h"

namespace game {

BackupVideoUnit::BackupVideoUnit(std::vector<std::string> ids)
    : AdUnit(AdSource::Backup, AdFormat::Rewarded, std::move(ids)) {}

int BackupVideoUnit::Poll(float dtSec) {
    if (settled_) showing_.reset();
    return AdUnit::Poll(dtSec);
}

void BackupVideoUnit::Show() {
    showing_ = ad_;
    AdUnit::Show();
}

void BackupVideoUnit::OnAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            _State = AdLoadState::DONE;
            availableSecond = GameSecond();
            break;
        case AdEvent::LoadFailed:
            availableSecond = -1;
            TryNextId();
            break;
        case AdEvent::Opened:
            if (!settled_) _State = AdLoadState::NONE;
            availableSecond = -1;
            break;
        case AdEvent::ShowFailed:
            availableSecond = -1;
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
