/*
 * Follows one interstitial from load to the end of its show. OnAdEvent moves the state, Show
 * starts a countdown, and Poll gives the outcome, or 1 if the countdown runs out first.
 */
#include "services/InterstitialUnit.h"

namespace game {

InterstitialUnit::InterstitialUnit(std::vector<std::string> ids)
    : InterstitialUnit(AdSource::Main, std::move(ids), true) {}

InterstitialUnit::InterstitialUnit(AdSource source, std::vector<std::string> ids, bool expires)
    : AdUnit(source, AdFormat::Interstitial, std::move(ids)), expires_(expires) {}

void InterstitialUnit::Clean() {
    if (_State != AdLoadState::DONE) return;
    loadSecond = -1;
    Drop("Interstitial");
    _Timer = ReloadDelay();
}

void InterstitialUnit::Expire() {
    if (expires_ && _State == AdLoadState::DONE && RealSecond() - loadSecond > kExpirySec) Clean();
}

bool InterstitialUnit::IsReady() {
    Expire();
    return _State == AdLoadState::DONE;
}

int InterstitialUnit::Poll(float dtSec) {
    Expire();
    // The shown ad is released here, at a poll after the show settled, and not in OnAdEvent, where
    // that ad may still be delivering its event.
    if (settled_) showing_.reset();
    int result = AdUnit::Poll(dtSec);
    if (result != -1) {
        countdown_.Stop();
    } else if (countdown_.Step()) {
        settled_ = true;
        // A load already under way keeps its state; any other state goes back to NONE.
        if (_State != AdLoadState::LOAD) _State = AdLoadState::NONE;
        result = 1;
    }
    return result;
}

void InterstitialUnit::Show() {
    countdown_.Start();
    // A second owner keeps the shown ad alive even if ad_ is replaced meanwhile.
    showing_ = ad_;
    AdUnit::Show();
}

void InterstitialUnit::OnAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            _State = AdLoadState::DONE;
            loadSecond = RealSecond();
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
