#pragma once
// The single door to ads for the game: rewarded videos, interstitials under their cool-down,
// rewarded interstitials, the banner layout of the top window, and app-open ads in place of other
// ads for long-time players. The ads component itself (OrvoUtilsAds) joins the scene object "main"
// when this manager starts.
#include <functional>

#include "core/Core.h"

namespace game {

class AdsMgr : public MessageReceiver, public IManager, public ITickable {
  public:
    // Milliseconds of ticks between reloads of the app-open ad while none is available.
    static constexpr int kOpenAdReloadMs = 60001;

    AdsMgr(float interstitialCoolDownSec = 60.0f, float openAdThresholdSec = 15000.0f);
    ~AdsMgr() override;

    void InitMgr() override;
    void OnUpdate(int elapsedMs) override;

    // Earlier automatic openings of the game (the start-up flow's count); the app sets the source.
    static inline std::function<int()> LaunchCount;

    int bannerMode() const { return bannerMode_; }
    int substitutions() const { return openAdCount_; }

  private:
    IMessageResult* ShowVideo(MsgCallbackBool cb);
    IMessageResult* ShowInterstitial(MsgCallbackBool cb);
    void ShowIntersVideo(MsgCallbackBool cb);
    void AdsPos(int mode);
    // Real time since start is past the app-open threshold, lowered by ten seconds per launch.
    bool PastOpenAdThreshold() const;
    static MsgCallbackBool WithBookkeeping(MsgCallbackBool cb);

    int bannerMode_ = -1;
    double lastInterstitialSec_ = 0;
    float coolDownSec_;
    int openAdTickMs_ = 0;
    float openAdThresholdSec_;
    int openAdCount_ = 0;
};

}  // namespace game
