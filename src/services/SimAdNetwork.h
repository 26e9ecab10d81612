#pragma once
// The simulated ad network behind the ad units: the main ads SDK, the backup SDK and the host's
// app-open ad. An ad loads after a delay (filled or not, by the settings), a full-screen ad opens
// the house-ad overlay and reports opened, impression, reward and closed as the player watches
// it, and a banner is a view at the top or the bottom of the screen. Events are delivered from the
// network's tick, never from inside the caller's request, except "opened", which a show reports at
// once. The settings are saved keys, so `--pref` and a script's `pref` set them.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Gui.h"

namespace game {

enum class AdFormat { Banner, MediumRect, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class AdSource { Main, Backup, Host };
enum class AdEvent { Loaded, LoadFailed, Opened, ShowFailed, Impression, Reward, Clicked, Closed };
enum class BannerPosition { Top, Bottom };

const char* AdEventName(AdEvent event);

struct SimAdSettings {
    static constexpr const char* kFillPref = "AdFillRate";              // percent of loads filled
    static constexpr const char* kLoadDelayPref = "AdLoadDelayMs";      // time a load takes
    static constexpr const char* kShowFailPref = "AdShowFailRate";      // percent of shows that fail
    static constexpr const char* kEarlyClosePref = "AdEarlyCloseRate";  // percent closing before impression
    static constexpr const char* kConsentPref = "AdConsent";  // "NON_PERSONALIZED", "PERSONALIZED", "NEVER"
    static constexpr const char* kRewardedSecPref = "AdRewardedSec";          // a rewarded ad's length
    static constexpr const char* kInterstitialSecPref = "AdInterstitialSec";  // before it may be closed

    int fillPercent = 100;
    int loadDelayMs = 1500;
    int showFailPercent = 0;
    int earlyClosePercent = 0;
    std::string consent = "NON_PERSONALIZED";
    int rewardedSec = 15;
    int interstitialSec = 5;

    // The saved values, each held to its range; a missing one is the default above.
    static SimAdSettings Read();
};

class SimAdNetwork;

// One ad object of an SDK (a banner view, an interstitial, a rewarded ad...). Its owner (an ad
// unit) keeps it in a shared_ptr; the network and the overlay only look at it, so dropping it
// silences every event still on the way.
class SimAd : public std::enable_shared_from_this<SimAd> {
  public:
    using Listener = std::function<void(AdEvent)>;
    SimAd(AdSource source, AdFormat format, Listener listener);
    ~SimAd();
    SimAd(const SimAd&) = delete;
    SimAd& operator=(const SimAd&) = delete;

    // Requests an ad for this unit id: Loaded or LoadFailed after the load delay.
    void Load(std::string id);
    bool loading() const { return loadLeftSec_ >= 0; }
    bool loaded() const { return loaded_; }
    const std::string& id() const { return id_; }
    AdSource source() const { return source_; }
    AdFormat format() const { return format_; }

    // Full-screen formats: uses the loaded ad (it can be shown once). Opened now and the overlay
    // up, or ShowFailed at the next tick (nothing loaded, or the network failed the show).
    void Show();

    // Banner formats: the view at that position (a medium rectangle is centred), or hidden.
    void ShowBanner(BannerPosition position);
    void HideBanner();
    bool bannerShowing() const;
    gui::GObject* bannerView() const { return bannerView_.get(); }

    // From the network and the overlay.
    void Emit(AdEvent event);

  private:
    friend class SimAdNetwork;
    AdSource source_;
    AdFormat format_;
    Listener listener_;
    std::string id_;
    float loadLeftSec_ = -1;
    bool loaded_ = false;
    gui::ObjectRef bannerView_;
};

class AdOverlay;

class SimAdNetwork {
  public:
    static SimAdNetwork& Instance();
    ~SimAdNetwork();

    std::shared_ptr<SimAd> Create(AdSource source, AdFormat format, SimAd::Listener listener);
    // Loads that come due, events whose time has come, the overlay's countdown.
    void Tick(float dtSec);
    // An engine object "AdNetwork" whose component ticks the network every frame, also while a
    // full-screen ad has suspended the game (once per app run; the bridge calls it).
    void AttachDriver();

    // The backup SDK's initialisation: onReady runs at the next tick.
    void InitBackup(std::function<void()> onReady);

    // Delivers `event` to the ad after delaySec (0: at the next tick).
    void Post(const std::shared_ptr<SimAd>& ad, AdEvent event, float delaySec = 0);
    AdOverlay& overlay() { return *overlay_; }
    bool FullScreenShowing() const;
    // While a full-screen ad shows the back key belongs to it (closes it when it may be closed).
    // True when it took the key.
    bool HandleBackKey();

    // Drops every ad, event and view (tests; the end of a run).
    void Reset();

  private:
    SimAdNetwork();
    friend class SimAd;
    void Forget(SimAd* ad);

    struct Pending {
        std::weak_ptr<SimAd> ad;
        AdEvent event;
        float leftSec;
    };
    std::vector<SimAd*> ads_;
    std::vector<Pending> pending_;
    std::vector<Pending> due_;
    std::vector<std::function<void()>> backupReady_;
    std::unique_ptr<AdOverlay> overlay_;
    bool driverAttached_ = false;
};

}  // namespace game
