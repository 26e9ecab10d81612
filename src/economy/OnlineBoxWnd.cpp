/*
 * Offers the online reward as a plain claim or, after a video, a multiplied one; both end in
 * Claim. Claim restarts the online timer as soon as the payout begins, while the coins are
 * credited when the flight lands. Readiness comes from OnlineTimer, and OnUpdate polls it to keep
 * the buttons current.
 */
#include "economy/OnlineBoxWnd.h"

#include "data/Data.h"
#include "economy/EconomyParts.h"
#include "economy/OnlineTimer.h"

namespace game {

bool OnlineBoxWnd::IsReady() {
    return OnlineTimer::IsReady();
}

void OnlineBoxWnd::RestartTimer() {
    OnlineTimer::Restart();
}

bool OnlineBoxWnd::OnOpen() {
    tripled_ = false;
    paying_ = false;
    tickMs_ = 0;
    MsgSender::PlayClipSound("通用-礼包奖励1");
    gui::GComponent* view = GetView();
    UiEffectSlots::AddBlockEffects(economy::ContentOf(view));
    claim_ = economy::Part<gui::GButton>(view, "_Claim");
    lookAds_ = economy::Part<gui::GButton>(view, "_LookAds");
    economy::OnClick(claim_.get(), [this] { Claim(); });
    economy::OnClick(lookAds_.get(), [this] { OnLookAds(); });
    economy::ShowAmount(view, Coins());
    RefreshButtons();
    backKey_.Bind(*this, [this] { return !paying_; });
    return WindowBase::OnOpen();
}

void OnlineBoxWnd::RefreshButtons() {
    // During a payout both buttons stay disabled whatever the timer says.
    const bool ready = IsReady() && !paying_;
    if (gui::GButton* b = claim_.get()) b->SetEnabled(ready);
    if (gui::GButton* b = lookAds_.get()) b->SetEnabled(ready);
}

void OnlineBoxWnd::OnUpdate(int elapsedMs) {
    if (!TicksEnabled()) return;
    tickMs_ += elapsedMs;
    if (tickMs_ < kRefreshMs) return;
    tickMs_ = 0;
    RefreshButtons();
}

void OnlineBoxWnd::OnLookAds() {
    if (!IsReady() || paying_) return;
    MsgSender::ShowVideo([this](bool success) {
        if (!success || !IsAlive()) return;
        // Must be set before Claim, which reads it to choose the multiplier.
        tripled_ = true;
        Claim();
    });
}

void OnlineBoxWnd::Claim() {
    // Checked here again because the video path arrives later than its own check in OnLookAds.
    if (!IsReady() || paying_ || !IsAlive()) return;
    paying_ = true;
    RestartTimer();
    RefreshButtons();
    gui::GComponent* view = GetView();
    // The amount is worked out now and captured, since OnClose clears tripled_.
    const int coins = Coins() * (tripled_ ? Multiplier() : 1);
    economy::FlyCoins(*this, economy::FlightStart(economy::Find(view, "_Image")), 1.6f, 8, 150,
                      [this, coins] {
                          MsgSender::InCome(coins);
                          Close();
                      });
}

bool OnlineBoxWnd::OnClose() {
    // The callback is taken out and the member cleared before the call, so it runs once, and a new
    // callback set from inside it is kept for the next closing.
    std::function<void()> cb = std::move(onClosed_);
    onClosed_ = {};
    if (cb) cb();
    tripled_ = false;
    paying_ = false;
    return WindowBase::OnClose();
}

void OnlineBoxWnd::RefreshTexts() {
    SetTitle("奖励！");
    gui::GComponent* view = GetView();
    if (!view) return;
    if (gui::GObject* claim = economy::Find(view, "_Claim")) MText(*claim, "领取");
    if (gui::GObject* ads = economy::Find(view, "_LookAds")) MTextFormat(*ads, "领取 x{0}", Multiplier());
}

}  // namespace game
