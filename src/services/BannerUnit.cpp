#include "services/BannerUnit.h"

namespace game {

BannerUnit::BannerUnit(std::vector<std::string> ids, BannerPosition position, bool mediumRect,
                       AdSource source)
    : AdUnit(source, mediumRect ? AdFormat::MediumRect : AdFormat::Banner, std::move(ids)),
      position_(position) {}

BackupBannerUnit::BackupBannerUnit(std::vector<std::string> ids)
    : BannerUnit(std::move(ids), BannerPosition::Bottom, false, AdSource::Backup) {}

void BannerUnit::Request(bool silent) {
    if (!silent) _WantShow = true;
    if (_Ids.empty() || _State == AdLoadState::LOAD) return;
    if (_State == AdLoadState::DONE) {
        if (!silent) ShowView();
        return;
    }
    // NONE: a fresh view loading the first id (the old view goes with its ad object).
    _IdIndex = 0;
    LoadCurrent();
    _State = AdLoadState::LOAD;
}

void BannerUnit::Hide() {
    _WantShow = false;
    HideView();
}

void BannerUnit::ShowView() {
    if (ad_ && _State == AdLoadState::DONE) ad_->ShowBanner(position_);
}

void BannerUnit::HideView() {
    if (ad_) ad_->HideBanner();
}

void BannerUnit::OnAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            _State = AdLoadState::DONE;
            if (_WantShow)
                ShowView();
            else
                HideView();
            break;
        case AdEvent::LoadFailed:
            // The list's end: the view goes and the unit retries after its delay.
            if (!TryNextId()) {
                HideView();
                Retire();
            }
            break;
        default:
            break;
    }
}

}  // namespace game
