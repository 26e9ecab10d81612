#pragma once
// The ads component on the scene object "main": runs the consent step, owns the ad slots, polls
// them once per frame (the one pending callback hears the outcome there, never inside an SDK
// event), lays out the banners and shows an ad when the player comes back to the game.
#include <memory>

#include "core/MsgCallbacks.h"
#include "platform/Platform.h"
#include "services/BannerSlot.h"
#include "services/InterVideoSlot.h"
#include "services/InterstitialSlot.h"
#include "services/VideoSlot.h"

namespace game {

class OrvoUtilsAds : public platform::Behaviour {
  public:
    static inline OrvoUtilsAds* inst = nullptr;
    // What the game last asked the banners to show.
    static inline bool _BannerShowTop = false;
    static inline bool _BannerShowBtm = false;
    static inline bool _BannerShowBig = false;
    // The player touched the UI since focus was last lost.
    static inline bool isTouch = false;
    // Set to 1 after every callback, counting down by frame time.
    static inline float _CallbackTime = 0;
    // No banners, interstitials answer true at once, no app-open ads (kept in memory only).
    static inline bool _RemoveAds = false;

    // Seconds between attempts of the start-up link.
    static constexpr float kLinkRetrySec = 15;

    MsgCallbackBool _CallBack;
    // The consent answer: 0 none yet, 1 non-personalised, 2 personalised.
    int _IsChildAds = 0;
    std::unique_ptr<BannerSlot> _TopAds, _BtmAds, _BigAds;
    std::unique_ptr<VideoSlot> _VideoAds1, _VideoAds2;
    std::unique_ptr<InterstitialSlot> _InterAds;
    std::unique_ptr<InterVideoSlot> _InterVideoAds;
    bool isLinkAdsed = false;
    float time = 0;
    double t = 0;
    double other_t = 0;

    OrvoUtilsAds();
    ~OrvoUtilsAds() override;

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    // One frame of the component with this frame time (Update uses the engine's).
    void Step(float dtSec);

    // The host's consent answer.
    void OkBack(const std::string& status);

    static bool CanLookVideo();
    static bool _CanLookInterVideo();
    static void OnShowVideo(MsgCallbackBool cb);
    static void OnShowInterstitial(MsgCallbackBool cb);
    static void OnShowInterVideo(MsgCallbackBool cb);
    static bool InterAdsIsLoaded();
    static void OnShowTopBanner();
    static void OnShowBannerBtm();
    // position 0 top, 1 bottom.
    static void OnShowBigBanner(int position);
    static void TopBannerDestory();
    static void BtmBannerDestory();
    static void BigBannerDestory();
    static void CleanVideo();
    static void CleanIntersitital();
    static void CleanInterstitalVideo();

  private:
    void InitAds();
    void OnBackupReady();
    // A newer show replaces the pending callback; the older one hears false first.
    void SetPending(MsgCallbackBool cb);
    // Hands a poll result (1 or 0) of the slot `from` to the pending callback and clears it. Only
    // the slot shown for that callback answers it: the outcome of an older show whose callback was
    // replaced (and already answered false) never reaches a newer one.
    void Report(int result, const void* from);
    void Answer(bool ok);
    const void* pendingFrom_ = nullptr;
};

}  // namespace game
