#include "economy/spin/SpinBoxWnd.h"

#include "data/Data.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyParts.h"
#include "ui/window/UiEffectSlots.h"

namespace game {

namespace {
constexpr float kCoinScale = 1.6f;
constexpr int kFlyingCoins = 8;
constexpr int kRandomDir = 150;
}  // namespace

bool SpinBoxWnd::OnOpen() {
    gui::GComponent* view = GetView();
    UiEffectSlots::AddBlockEffects(economy::ContentOf(view));
    economy::OnClick(economy::Part<gui::GButton>(view, "_Claim"), [this] { Claim(); });
    economy::OnClick(economy::Part<gui::GButton>(view, "_LookAds"), [this] {
        if (claimed_ || paying_) return;
        MsgSender::ShowVideo([this](bool ok) {
            if (!ok || claimed_ || paying_) return;
            video_ = true;
            Claim();
        });
    });
    MsgSender::PlayClipSound("通用-礼包奖励1");
    return WindowBase::OnOpen();
}

void SpinBoxWnd::SetPrize(int coins, MsgCallback onClosed) {
    prize_ = coins;
    onClosed_ = std::move(onClosed);
    claimed_ = false;
    paying_ = false;
    video_ = false;
    videoPrize_ = coins < CoinMgr::VideoCoins() ? coins + CoinMgr::VideoCoins() : 2 * coins;
    RefreshTexts();
}

void SpinBoxWnd::RefreshTexts() {
    SetTitle("奖励！");
    gui::GComponent* view = GetView();
    if (!view) return;
    if (auto* coin = economy::Find(view, "_Coin")) coin->SetText(std::to_string(prize_));
    if (auto* claim = economy::Find(view, "_Claim")) MText(*claim, "领取");
    if (auto* ads = economy::Find(view, "_LookAds")) MTextFormat(*ads, "领取 x{0}", videoFactor());
}

void SpinBoxWnd::Claim() {
    if (claimed_ || paying_) return;
    paying_ = true;
    // Input stays off from the first pay, so nothing can pay this prize a second time.
    BlockInput();
    const int amount = video_ ? videoPrize_ : prize_;
    economy::FlyCoins(*this, economy::FlightStart(economy::Find(GetView(), "_Coin")), kCoinScale,
                      kFlyingCoins, kRandomDir, [this, amount] {
                          MsgSender::InCome(amount);
                          claimed_ = true;
                          Close();
                      });
}

void SpinBoxWnd::Close() {
    // The spin is already spent: leaving by the close button or the back key takes the plain
    // prize rather than losing it.
    if (!claimed_ && !paying_ && prize_ > 0) {
        Claim();
        return;
    }
    WindowBase::Close();
}

bool SpinBoxWnd::OnClose() {
    // A view that goes before any claim (the app leaving the screen) still pays the prize.
    if (!claimed_ && !paying_ && prize_ > 0) MsgSender::InCome(prize_);
    claimed_ = true;
    video_ = false;
    paying_ = false;
    MsgCallback done = std::move(onClosed_);
    onClosed_ = nullptr;
    if (done) done();
    return WindowBase::OnClose();
}

}  // namespace game
