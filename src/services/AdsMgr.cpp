/*
 * Answers the game's ad messages by checking readiness, cool-down and play time, then hands the
 * showing to the static calls of OrvoUtilsAds and the app-open ads to the host in SDKUtils::inst.
 * Callbacks travel inside the message payload and are passed on to the ad call, or answered with
 * false here when a request is refused. Banner layout and the app-open reload timer run beside
 * this and share no state with it.
 */
#include "services/AdsMgr.h"

#include "platform/Platform.h"
#include "services/OrvoUtilsAds.h"
#include "services/SDKUtils.h"

namespace game {
namespace {

// The payload's callback, or an empty one for any other payload (a script's `send`).
MsgCallbackBool CallbackOf(IMessage& m) {
    if (auto* cb = dynamic_cast<MsgCallBackBool*>(&m)) return cb->_Cb;
    return {};
}

double RealNow() {
    return platform::Time::realtimeSinceStartup();
}

}  // namespace

AdsMgr::AdsMgr(float interstitialCoolDownSec, float openAdThresholdSec)
    : coolDownSec_(interstitialCoolDownSec), openAdThresholdSec_(openAdThresholdSec) {}

AdsMgr::~AdsMgr() = default;

void AdsMgr::InitMgr() {
    if (!OrvoUtilsAds::inst && SDKUtils::mainObject) SDKUtils::mainObject->AddComponent<OrvoUtilsAds>();
    RegisterHandler(MsgID::ShowVideo, [this](IMessage& m) { return ShowVideo(CallbackOf(m)); });
    RegisterHandler(MsgID::HasVideo, [](IMessage&) -> IMessageResult* {
        return MsgRstInt::Get(OrvoUtilsAds::CanLookVideo() ? 1 : 0);
    });
    RegisterHandler(MsgID::HasInterstitialVideo, [](IMessage&) -> IMessageResult* {
        return MsgRstInt::Get(OrvoUtilsAds::_CanLookInterVideo() ? 1 : 0);
    });
    RegisterHandler(MsgID::ShowIntersVideo, [this](IMessage& m) -> IMessageResult* {
        ShowIntersVideo(CallbackOf(m));
        return nullptr;
    });
    RegisterHandler(MsgID::ShowInterstitial, [this](IMessage& m) { return ShowInterstitial(CallbackOf(m)); });
    RegisterHandler<MsgInt>(MsgID::AdsPos, [this](MsgInt& m) -> IMessageResult* {
        AdsPos(m.Value);
        return MsgRstInt::Done();
    });
}

bool AdsMgr::PastOpenAdThreshold() const {
    // With the default 15000 seconds, 20 launches lower the threshold to 14800, and from 1500
    // launches on it is zero or less. Without a LaunchCount source the launches count as 0.
    const int launches = LaunchCount ? LaunchCount() : 0;
    return RealNow() > static_cast<double>(openAdThresholdSec_) - 10.0 * launches;
}

MsgCallbackBool AdsMgr::WithBookkeeping(MsgCallbackBool cb) {
    // Both daily-ad tasks advance before the caller's callback runs, and only for an earned
    // reward; an empty callback still gets the task counting.
    return [cb = std::move(cb)](bool earned) {
        if (earned) {
            MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_Ads, 1, true);
            MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::LJ_LookAds, 1, true);
        }
        if (cb) cb(earned);
    };
}

IMessageResult* AdsMgr::ShowVideo(MsgCallbackBool cb) {
    if (!OrvoUtilsAds::CanLookVideo()) {
        MsgSender::SendString(MsgID::TextTip, "广告没有准备好,请保证网络通畅");
        if (cb) cb(false);
        return MsgRstInt::Done();
    }
    ISDKUtils& host = *SDKUtils::inst;
    if (PastOpenAdThreshold() && host.IsOpenAdAvailable()) {
        host.ShowOpenAd();
        ++openAdCount_;
        const int launches = LaunchCount ? LaunchCount() : 0;
        MsgSender::UmengLog("AddOpenAd_Video",
                            "LogIn:" + std::to_string(launches) + "_" + std::to_string(openAdCount_));
    }
    // The video is requested even after an app-open ad was shown, because the callback is handed
    // to this call alone.
    OrvoUtilsAds::OnShowVideo(WithBookkeeping(std::move(cb)));
    return MsgRstInt::Done();
}

void AdsMgr::ShowIntersVideo(MsgCallbackBool cb) {
    OrvoUtilsAds::OnShowInterVideo(WithBookkeeping(std::move(cb)));
}

IMessageResult* AdsMgr::ShowInterstitial(MsgCallbackBool cb) {
    const double now = RealNow();
    // The last time starts at 0, so requests in the first 60 seconds after start are refused too.
    // The comparison is strict: after one at 100 s, a request at 160 s is refused and one at 160.5
    // s passes. A refusal does not restart the wait.
    if (!(now - lastInterstitialSec_ > coolDownSec_)) {
        if (cb) cb(false);
        return MsgRstInt::Zero();
    }
    // Noted before it is known whether an ad is loaded, so an attempt with nothing to show also
    // uses up the cool-down.
    lastInterstitialSec_ = now;
    ISDKUtils& host = *SDKUtils::inst;
    if (OrvoUtilsAds::InterAdsIsLoaded()) {
        if (PastOpenAdThreshold() && host.IsOpenAdAvailable()) {
            host.ShowOpenAd();
            ++openAdCount_;
            MsgSender::UmengLog("AddOpenAd", std::to_string(openAdCount_));
        }
    } else if (host.IsOpenAdAvailable()) {
        host.ShowOpenAd();
        MsgSender::UmengLog("SwitchInterAds", "OpenAds");
    }
    OrvoUtilsAds::OnShowInterstitial(std::move(cb));
    return MsgRstInt::Zero();
}

void AdsMgr::AdsPos(int mode) {
    // The stored mode starts at -1, so a first mode of 0 still differs and takes the banners down.
    if (mode == bannerMode_) return;
    bannerMode_ = mode;
    if (mode & 1)
        OrvoUtilsAds::OnShowTopBanner();
    else
        OrvoUtilsAds::TopBannerDestory();
    if (mode & 2)
        OrvoUtilsAds::OnShowBigBanner(0);
    else
        OrvoUtilsAds::BigBannerDestory();
    if (mode & 4)
        OrvoUtilsAds::OnShowBannerBtm();
    else
        OrvoUtilsAds::BtmBannerDestory();
    // Has to follow the test of bit 2, whose else branch destroys the big banner. Mode 12 removes
    // the top and big banners, shows the bottom one, then shows the big one again with argument 1.
    if (mode & 8) OrvoUtilsAds::OnShowBigBanner(1);
}

void AdsMgr::OnUpdate(int elapsedMs) {
    openAdTickMs_ += elapsedMs;
    if (openAdTickMs_ < kOpenAdReloadMs) return;
    // While an app-open ad is available the sum stays, so the check repeats every tick.
    if (SDKUtils::inst->IsOpenAdAvailable()) return;
    // The sum restarts even when _RemoveAds suppresses the reload, so that flag is looked at again
    // only after another full period.
    openAdTickMs_ = 0;
    if (!OrvoUtilsAds::_RemoveAds) SDKUtils::inst->ReLoadOpenAds();
}

}  // namespace game
