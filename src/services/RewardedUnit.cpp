/*
 * Turns the events of a rewarded ad into a load state and an outcome, with Traits choosing what
 * counts as success and which clock stamps the load. A loadSecond above 0 marks an ad that is
 * loaded and not yet opened.
 */
#include "services/RewardedUnit.h"

namespace game {

RewardedUnit::RewardedUnit(AdSource source, AdFormat format, std::vector<std::string> ids, Traits traits)
    : AdUnit(source, format, std::move(ids)), traits_(traits) {}

void RewardedUnit::Clean() {
    // Without a loaded ad there is nothing to drop, and the reload timer is left alone.
    if (loadSecond <= 0) return;
    loadSecond = -1;
    Drop(traits_.logName);
    _Timer = ReloadDelay();
}

int RewardedUnit::Poll(float dtSec) {
    if (traits_.expires && loadSecond > 0 && RealSecond() - loadSecond > kExpirySec) Clean();
    if (settled_) showing_.reset();
    return AdUnit::Poll(dtSec);
}

void RewardedUnit::Show() {
    showing_ = ad_;
    AdUnit::Show();
}

void RewardedUnit::OnAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            _State = AdLoadState::DONE;
            // Poll measures age with RealSecond, so a unit that expires needs gameClock off.
            loadSecond = traits_.gameClock ? GameSecond() : RealSecond();
            break;
        case AdEvent::LoadFailed:
            loadSecond = -1;
            TryNextId();
            break;
        case AdEvent::Opened:
            // If the show has already settled, a late Opened must not overwrite its state.
            if (!settled_) _State = AdLoadState::NONE;
            loadSecond = -1;
            break;
        case AdEvent::ShowFailed:
            loadSecond = -1;
            Settle(AdLoadState::CLOSE);
            break;
        case AdEvent::Impression:
            if (traits_.impressionPays) Settle(AdLoadState::SHOW);
            break;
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
