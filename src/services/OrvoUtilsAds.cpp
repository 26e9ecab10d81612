/*
 * Joins the game's requests for ads to the slots that fill them. Step asks for consent until
 * OkBack brings a usable answer; InitAds then builds the slots once, and OnBackupReady adds the
 * backup units later. A show request stores its callback with SetPending, notes the chosen slot in
 * pendingFrom_ and starts the show; a later Step polls the slots, and Report answers the callback
 * when that slot has an outcome. The static functions work through inst, and the banner flags keep
 * what was asked for before the slots exist.
 */
#include "services/OrvoUtilsAds.h"

#include "core/Core.h"
#include "services/AdUnitIds.h"
#include "services/SDKUtils.h"

namespace game {
namespace {

// Seconds away from the game after which coming back may bring an ad, and game time before it may.
constexpr double kAwaySec = 20;
constexpr double kFocusAdGameSec = 60;
// Without a touch before leaving, the absence is never counted as long.
constexpr double kUntouchedAwayOffsetSec = 9999;
// After an app-open ad on return, no return ad for this long.
constexpr double kAfterOpenAdSec = 30;

double RealNow() {
    return platform::Time::realtimeSinceStartup();
}

}  // namespace

OrvoUtilsAds::OrvoUtilsAds() {
    inst = this;
    // The handler goes through inst and holds no object, so an answer that arrives after
    // destruction is ignored.
    platform::HostCalls::Register("main", "OkBack", [](const std::string& status) {
        if (inst) inst->OkBack(status);
    });
}

OrvoUtilsAds::~OrvoUtilsAds() {
    // A newer component may already have taken over inst, and must keep it.
    if (inst == this) inst = nullptr;
}

void OrvoUtilsAds::Update() {
    Step(platform::Time::deltaTime());
}

void OrvoUtilsAds::Step(float dtSec) {
    if (_CallbackTime > 0) _CallbackTime -= dtSec;
    // The start-up link: a desktop always has a network to try.
    if (!isLinkAdsed) {
        time -= dtSec;
        // time starts at 0, so the first frame with a positive frame time asks at once; after that
        // a request goes out about every 15 seconds until InitAds sets isLinkAdsed.
        if (time < 0) {
            time = kLinkRetrySec;
            platform::Log::Info("ads: starting the ads SDK");
            SDKUtils::inst->RequestConsentInfoUpdate(AdUnitIds::PublisherId, true, AppParam::_PrivacyURL);
        }
    }
    if (_IsChildAds == 0) return;
    // Polls in this order; each report goes to the pending callback.
    if (_VideoAds1) Report(_VideoAds1->Poll(dtSec), _VideoAds1.get());
    if (_VideoAds2) Report(_VideoAds2->Poll(dtSec), _VideoAds2.get());
    if (_InterAds) Report(_InterAds->Poll(dtSec), _InterAds.get());
    if (_InterVideoAds) Report(_InterVideoAds->Poll(dtSec), _InterVideoAds.get());
    if (_TopAds) _TopAds->Update(dtSec);
    if (_BtmAds) _BtmAds->Update(dtSec);
    if (_BigAds) _BigAds->Update(dtSec);
}

void OrvoUtilsAds::Report(int result, const void* from) {
    if (result == -1 || from != pendingFrom_) return;
    // Cleared before the callback runs, since the callback may start another show that sets it
    // anew.
    pendingFrom_ = nullptr;
    Answer(result == 1);
}

void OrvoUtilsAds::Answer(bool ok) {
    if (!_CallBack) return;
    // The callback is taken out of the member before it is called, so that it can itself ask for
    // the next ad without its new callback being overwritten here.
    MsgCallbackBool cb = std::move(_CallBack);
    _CallBack = nullptr;
    _CallbackTime = 1;
    cb(ok);
}

void OrvoUtilsAds::SetPending(MsgCallbackBool cb) {
    // The new callback is in place and the old slot forgotten before the older callback hears
    // false. The caller sets pendingFrom_ afterwards, once it has picked a slot.
    MsgCallbackBool older = std::move(_CallBack);
    _CallBack = std::move(cb);
    pendingFrom_ = nullptr;
    if (older) older(false);
}

void OrvoUtilsAds::OkBack(const std::string& status) {
    if (status == "NON_PERSONALIZED")
        _IsChildAds = 1;
    else if (status == "PERSONALIZED")
        _IsChildAds = 2;
    // An unknown status leaves the answer as it was; a repeated one changes the value but InitAds
    // builds nothing twice.
    if (_IsChildAds != 0) InitAds();
}

void OrvoUtilsAds::InitAds() {
    if (isLinkAdsed) return;
    isLinkAdsed = true;
    platform::Log::Info(std::string("ads: backup SDK ") + AdUnitIds::BackupAppKey +
                        " for a child-directed audience; rewarded video, interstitial, banner");
    SimAdNetwork::Instance().InitBackup([] {
        if (inst) inst->OnBackupReady();
    });
    _VideoAds1 = std::make_unique<VideoSlot>(AdUnitIds::Video1);
    _VideoAds2 = std::make_unique<VideoSlot>(AdUnitIds::Video2);
    _InterVideoAds = std::make_unique<InterVideoSlot>(AdUnitIds::InterstitialVideo);
    _InterAds = std::make_unique<InterstitialSlot>(AdUnitIds::Interstitial);
    // The adaptive banner spans the screen's width in device units (two design units each here).
    const int adaptiveWidth = AppParam::_ScreenWidth / 2;
    platform::Log::Info("ads: adaptive banner width " + std::to_string(adaptiveWidth));
    // Banners asked for earlier start out shown here, unless ads have been removed.
    _TopAds = std::make_unique<BannerSlot>(AdUnitIds::TopBanner, BannerPosition::Top, false,
                                           _BannerShowTop && !_RemoveAds);
    _BtmAds = std::make_unique<BannerSlot>(AdUnitIds::BottomBanner, BannerPosition::Bottom, false,
                                           _BannerShowBtm && !_RemoveAds);
    _BigAds = std::make_unique<BannerSlot>(AdUnitIds::BigBanner, BannerPosition::Top, true,
                                           _BannerShowBig && !_RemoveAds);
}

void OrvoUtilsAds::OnBackupReady() {
    if (_BtmAds) _BtmAds->AddBackup(std::make_unique<BackupBannerUnit>(AdUnitIds::BackupBottomBanner));
    if (_InterAds)
        _InterAds->AddBackup(std::make_unique<BackupInterstitialUnit>(AdUnitIds::BackupInterstitial));
    if (_VideoAds1) _VideoAds1->AddBackup(std::make_unique<BackupVideoUnit>(AdUnitIds::BackupVideo));
}

void OrvoUtilsAds::OnApplicationFocus(bool focused) {
    const double now = RealNow();
    if (!focused) {
        // Without a touch, t lies 9999 seconds ahead, so the test now - t > 20 below holds only
        // after more than 10019 seconds away.
        t = isTouch ? now : now + kUntouchedAwayOffsetSec;
        SDKUtils::inst->SetBadger(1);
        isTouch = false;
        return;
    }
    // A return ad must not start while a callback is waiting: OnShowInterstitial would replace it
    // and answer it false.
    if (_CallBack) return;
    ISDKUtils& host = *SDKUtils::inst;
    // All three limits must be passed. An open ad shown below at second 100 sets other_t to 130,
    // which keeps this branch shut until after second 150.
    if (now - t > kAwaySec && now - other_t > kAwaySec && platform::Time::frameTime() > kFocusAdGameSec) {
        // Only the main unit is asked. When it has nothing and no open ad is available,
        // OnShowInterstitial can still use the backup unit.
        const bool mainLoaded = _InterAds && _InterAds->main().IsReady();
        if (mainLoaded || !host.IsOpenAdAvailable()) {
            OnShowInterstitial(nullptr);
        } else {
            host.ShowOpenAd();
            MsgSender::UmengLog("OpenAd", "插页过期了，播放开屏");
        }
    } else if (host.IsOpenAdAvailable()) {
        host.ShowOpenAd();
        other_t = now + kAfterOpenAdSec;
    }
}

// --- statics ------------------------------------------------------------------------------------

bool OrvoUtilsAds::CanLookVideo() {
    if (!inst) return false;
    return (inst->_VideoAds1 && inst->_VideoAds1->IsReady()) ||
           (inst->_VideoAds2 && inst->_VideoAds2->IsReady());
}

bool OrvoUtilsAds::_CanLookInterVideo() {
    if (!inst) return true;
    return inst->_InterVideoAds && inst->_InterVideoAds->IsReady();
}

void OrvoUtilsAds::OnShowVideo(MsgCallbackBool cb) {
    if (!inst) {
        if (cb) cb(false);
        return;
    }
    OrvoUtilsAds& self = *inst;
    self.SetPending(std::move(cb));
    // Values above 0 count as ready, and the smaller one wins: 40 and 25 pick slot 2, 30 and 30
    // pick slot 1, -1 and 25 pick slot 2.
    const int v1 = self._VideoAds1 ? self._VideoAds1->ReadyValue() : -1;
    const int v2 = self._VideoAds2 ? self._VideoAds2->ReadyValue() : -1;
    if (v1 <= 0 && v2 <= 0) {
        self.Answer(false);
        return;
    }
    // The ad that loaded first goes first (slot 1 on a tie).
    const bool first = v1 > 0 && (v2 <= 0 || v1 <= v2);
    VideoSlot* slot = (first ? self._VideoAds1 : self._VideoAds2).get();
    // This has to follow SetPending, which clears it; without it Report would ignore the slot's
    // outcome.
    self.pendingFrom_ = slot;
    slot->Show();
}

void OrvoUtilsAds::OnShowInterstitial(MsgCallbackBool cb) {
    if (!inst) return;
    // This answer is immediate and leaves a callback pending from another show untouched.
    if (_RemoveAds) {
        if (cb) cb(true);
        return;
    }
    OrvoUtilsAds& self = *inst;
    self.SetPending(std::move(cb));
    if (self._InterAds && self._InterAds->IsLoaded()) {
        self.pendingFrom_ = self._InterAds.get();
        self._InterAds->Show();
    } else {
        self.Answer(false);
    }
}

void OrvoUtilsAds::OnShowInterVideo(MsgCallbackBool cb) {
    if (!inst) {
        if (cb) cb(false);
        return;
    }
    OrvoUtilsAds& self = *inst;
    self.SetPending(std::move(cb));
    if (self._InterVideoAds && self._InterVideoAds->IsReady()) {
        self.pendingFrom_ = self._InterVideoAds.get();
        self._InterVideoAds->Show();
    } else {
        self.Answer(false);
    }
}

bool OrvoUtilsAds::InterAdsIsLoaded() {
    return inst && inst->_InterAds && inst->_InterAds->IsLoaded();
}

void OrvoUtilsAds::OnShowTopBanner() {
    if (_RemoveAds) return;
    // The flag is set even when no slot exists yet, because InitAds reads it when it builds the
    // banner.
    _BannerShowTop = true;
    if (inst && inst->_TopAds) inst->_TopAds->Show();
}

void OrvoUtilsAds::OnShowBannerBtm() {
    if (_RemoveAds) return;
    _BannerShowBtm = true;
    if (inst && inst->_BtmAds) inst->_BtmAds->Show();
}

void OrvoUtilsAds::OnShowBigBanner(int position) {
    if (_RemoveAds) return;
    _BannerShowBig = true;
    if (inst && inst->_BigAds) {
        // Any position other than 1 means top; it is set before Show so the banner appears in the
        // right place.
        inst->_BigAds->SetPosition(position == 1 ? BannerPosition::Bottom : BannerPosition::Top);
        inst->_BigAds->Show();
    }
}

void OrvoUtilsAds::TopBannerDestory() {
    // Hiding works with ads removed too, and clearing the flag keeps a slot built later from
    // starting out shown.
    _BannerShowTop = false;
    if (inst && inst->_TopAds) inst->_TopAds->Hide();
}

void OrvoUtilsAds::BtmBannerDestory() {
    _BannerShowBtm = false;
    if (inst && inst->_BtmAds) inst->_BtmAds->Hide();
}

void OrvoUtilsAds::BigBannerDestory() {
    _BannerShowBig = false;
    if (inst && inst->_BigAds) inst->_BigAds->Hide();
}

void OrvoUtilsAds::CleanVideo() {
    if (!inst) return;
    // Only the main units are cleaned; a backup unit keeps its ad.
    if (inst->_VideoAds1) inst->_VideoAds1->main().Clean();
    if (inst->_VideoAds2) inst->_VideoAds2->main().Clean();
}

void OrvoUtilsAds::CleanIntersitital() {
    if (inst && inst->_InterAds) inst->_InterAds->main().Clean();
}

void OrvoUtilsAds::CleanInterstitalVideo() {
    if (inst && inst->_InterVideoAds) inst->_InterVideoAds->main().Clean();
}

}  // namespace game
