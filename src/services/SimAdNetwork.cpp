/*
 * Simulates ad loading, showing and event delivery on one clock. Loading an ad only starts a
 * countdown; the network's tick runs it down, rolls the fill and queues the outcome. A show that
 * succeeds hands the ad to the overlay, which the tick advances last. The network holds raw
 * pointers to ads and weak ones in its events, so ads are made by its factory method and leave its
 * list when destroyed. A driver component supplies the ticks.
 */
#include "services/SimAdNetwork.h"

#include <algorithm>

#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"
#include "services/AdBannerView.h"
#include "services/AdOverlay.h"

namespace game {
namespace {

// Ticks the network every frame; its object runs while a full-screen ad suspends the game.
// It steps by real time: frame time stands still while the ad suspends the game.
class AdNetworkDriver : public platform::Behaviour {
  public:
    void Update() override {
        const double now = platform::Time::realtimeSinceStartup();
        // The first update has no earlier reading to subtract, so it takes the frame time instead.
        const double step = lastRealSec_ < 0 ? platform::Time::deltaTime() : now - lastRealSec_;
        lastRealSec_ = now;
        // After a 3 s stall the countdowns drop by 0.25 s only, so a hitch does not use up a whole
        // load delay at once.
        SimAdNetwork::Instance().Tick(static_cast<float>(std::clamp(step, 0.0, 0.25)));
    }
    void OnApplicationQuit() override { SimAdNetwork::Instance().Reset(); }

  private:
    double lastRealSec_ = -1;
};

bool Roll(int percent) {
    // Both ends are decided without drawing a number, so 0 never passes and 100 always does.
    if (percent <= 0) return false;
    if (percent >= 100) return true;
    return platform::Random::Range(0, 100) < percent;
}

int Percent(const char* key, int fallback) {
    return std::clamp(PlayerPrefsMgr::GetInt(key, fallback), 0, 100);
}

bool FullScreen(AdFormat f) {
    return f != AdFormat::Banner && f != AdFormat::MediumRect;
}

}  // namespace

const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::LoadFailed:
            return "load failed";
        case AdEvent::Opened:
            return "opened";
        case AdEvent::ShowFailed:
            return "show failed";
        case AdEvent::Impression:
            return "impression";
        case AdEvent::Reward:
            return "reward";
        case AdEvent::Clicked:
            return "clicked";
        case AdEvent::Closed:
            return "closed";
    }
    return "?";
}

SimAdSettings SimAdSettings::Read() {
    SimAdSettings s;
    s.fillPercent = Percent(kFillPref, s.fillPercent);
    s.loadDelayMs = std::clamp(PlayerPrefsMgr::GetInt(kLoadDelayPref, s.loadDelayMs), 0, 600000);
    s.showFailPercent = Percent(kShowFailPref, s.showFailPercent);
    s.earlyClosePercent = Percent(kEarlyClosePref, s.earlyClosePercent);
    const std::string consent = PlayerPrefsMgr::GetString(kConsentPref);
    if (!consent.empty()) s.consent = consent;
    s.rewardedSec = std::clamp(PlayerPrefsMgr::GetInt(kRewardedSecPref, s.rewardedSec), 1, 120);
    s.interstitialSec = std::clamp(PlayerPrefsMgr::GetInt(kInterstitialSecPref, s.interstitialSec), 0, 120);
    return s;
}

// ---------------------------------------------------------------------------------------------

SimAd::SimAd(AdSource source, AdFormat format, Listener listener)
    : source_(source), format_(format), listener_(std::move(listener)) {}

SimAd::~SimAd() {
    if (gui::GObject* view = bannerView_.get()) view->Dispose();
    // The network's list holds a raw pointer to this ad, which must be gone before the memory is.
    SimAdNetwork::Instance().Forget(this);
}

void SimAd::Load(std::string id) {
    id_ = std::move(id);
    // A new request discards an ad already loaded and restarts a running countdown. 1500 ms
    // becomes 1.5 s; a delay of 0 gives 0, which still counts as loading until a tick takes it
    // below zero.
    loaded_ = false;
    loadLeftSec_ = static_cast<float>(SimAdSettings::Read().loadDelayMs) / 1000.0f;
}

void SimAd::Show() {
    auto& net = SimAdNetwork::Instance();
    if (!FullScreen(format_) || !loaded_) {
        // A banner format and a show with nothing loaded both end here. shared_from_this needs the
        // ad to be held by a shared_ptr, as Create returns it.
        net.Post(shared_from_this(), AdEvent::ShowFailed);
        return;
    }
    loaded_ = false;  // an ad is shown once
    const SimAdSettings s = SimAdSettings::Read();
    // The ad is already spent when this roll fails it, so its owner has to load again before
    // another show.
    if (Roll(s.showFailPercent)) {
        net.Post(shared_from_this(), AdEvent::ShowFailed);
        return;
    }
    const bool rewarding = format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial;
    // With the defaults a rewarding ad gets 15 s, an interstitial 5 s and an app-open ad min(3, 5)
    // = 3 s. An interstitial setting of 2 shortens app-open to 2 as well.
    const int length =
        rewarding ? s.rewardedSec
                  : (format_ == AdFormat::AppOpen ? std::min(3, s.interstitialSec) : s.interstitialSec);
    net.overlay().Open(shared_from_this(), length, Roll(s.earlyClosePercent));
}

void SimAd::ShowBanner(BannerPosition position) {
    if (FullScreen(format_)) return;
    // The view is made at the first show and reused later; it is placed again each time, so the
    // position may change between calls.
    gui::GObject* view = bannerView_.get();
    if (!view) {
        view = AdBannerView::Create(format_ == AdFormat::MediumRect, source_);
        if (!view) return;
        bannerView_ = view->ref();
    }
    AdBannerView::Place(*view, format_ == AdFormat::MediumRect, position);
    view->SetVisible(true);
}

void SimAd::HideBanner() {
    if (gui::GObject* view = bannerView_.get()) view->SetVisible(false);
}

bool SimAd::bannerShowing() const {
    gui::GObject* view = bannerView_.get();
    return view && view->visible();
}

void SimAd::Emit(AdEvent event) {
    if (listener_) listener_(event);
}

// ---------------------------------------------------------------------------------------------

SimAdNetwork& SimAdNetwork::Instance() {
    static SimAdNetwork network;
    return network;
}

SimAdNetwork::SimAdNetwork() : overlay_(std::make_unique<AdOverlay>()) {}

SimAdNetwork::~SimAdNetwork() = default;

std::shared_ptr<SimAd> SimAdNetwork::Create(AdSource source, AdFormat format, SimAd::Listener listener) {
    auto ad = std::make_shared<SimAd>(source, format, std::move(listener));
    // The list only observes: the caller owns the ad, and the ad's destructor takes this entry
    // out.
    ads_.push_back(ad.get());
    return ad;
}

void SimAdNetwork::Forget(SimAd* ad) {
    ads_.erase(std::remove(ads_.begin(), ads_.end(), ad), ads_.end());
}

void SimAdNetwork::Post(const std::shared_ptr<SimAd>& ad, AdEvent event, float delaySec) {
    pending_.push_back({ad, event, delaySec});
}

void SimAdNetwork::Tick(float dtSec) {
    // Loads that finish: filled or not, as the settings say at that moment.
    std::vector<SimAd*> finished;
    for (SimAd* ad : ads_) {
        // A negative countdown means no load is running. A load ends on passing below zero, not on
        // reaching it: 0.25 s left and a 0.25 s step give 0, which waits one more tick.
        if (ad->loadLeftSec_ < 0) continue;
        ad->loadLeftSec_ -= dtSec;
        if (ad->loadLeftSec_ < 0) finished.push_back(ad);
    }
    if (!finished.empty()) {
        const int fill = SimAdSettings::Read().fillPercent;
        for (SimAd* ad : finished) {
            ad->loadLeftSec_ = -1;
            ad->loaded_ = Roll(fill);
            // Queued without delay ahead of the walk below, so the outcome reaches the listener in
            // this same tick.
            Post(ad->shared_from_this(), ad->loaded_ ? AdEvent::Loaded : AdEvent::LoadFailed);
        }
    }
    // Events whose time has come, in the order they were posted; those posted meanwhile wait.
    due_.clear();
    // Due events are moved out before a listener runs, because a listener may post and so change
    // pending_ during the walk. After an erase the next entry sits at the same index, so i
    // advances only past entries that stay.
    for (size_t i = 0; i < pending_.size();) {
        pending_[i].leftSec -= dtSec;
        if (pending_[i].leftSec <= 0) {
            due_.push_back(std::move(pending_[i]));
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Locking keeps the ad alive while its listener runs, even if that listener drops the owner's
    // reference. Events of an ad already destroyed are skipped.
    for (Pending& p : due_)
        if (auto ad = p.ad.lock()) ad->Emit(p.event);
    due_.clear();
    if (!backupReady_.empty()) {
        // Taken out first, so a callback that calls InitBackup again is queued for the next tick
        // instead of growing the list being run.
        auto ready = std::move(backupReady_);
        backupReady_.clear();
        for (auto& f : ready) f();
    }
    overlay_->Tick(dtSec);
}

void SimAdNetwork::AttachDriver() {
    // A second driver would tick the network twice a frame and make every delay run out in half
    // the time.
    if (driverAttached_) return;
    driverAttached_ = true;
    auto& object = platform::App::Instance().CreateObject("AdNetwork");
    object.SetRunsWhileSuspended(true);
    object.AddComponent<AdNetworkDriver>();
}

void SimAdNetwork::InitBackup(std::function<void()> onReady) {
    backupReady_.push_back(std::move(onReady));
}

bool SimAdNetwork::FullScreenShowing() const {
    return overlay_->Showing();
}

bool SimAdNetwork::HandleBackKey() {
    if (!overlay_->Showing()) return false;
    // The key counts as taken whatever Close does with it, so the caller is told true even while
    // the ad stays up.
    overlay_->Close();
    return true;
}

void SimAdNetwork::Reset() {
    overlay_->Reset();
    pending_.clear();
    due_.clear();
    backupReady_.clear();
    // The ads themselves stay with their owners and in the list; a running load just stops and
    // reports nothing.
    for (SimAd* ad : ads_) ad->loadLeftSec_ = -1;
    driverAttached_ = false;
}

}  // namespace game
