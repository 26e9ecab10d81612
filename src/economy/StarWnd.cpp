/*
 * Shows the progress of the star chest in one window and pays the full chest in the other. Both
 * hand the opener's callback to RunOnce when they close. In the claim window both buttons end in
 * Claim, the video one after setting doubled_, and Claim closes the window once the coins have
 * landed.
 */
#include "economy/StarWnd.h"

#include "data/Data.h"
#include "economy/EconomyParts.h"
#include "economy/StarChest.h"

namespace game {
namespace {

// Empties cb before running it, so a callback that closes the window again or sets a new one is
// neither run twice nor wiped afterwards.
void RunOnce(MsgCallbackBool& cb) {
    MsgCallbackBool run = std::move(cb);
    cb = {};
    if (run) run(true);
}

}  // namespace

bool StarWnd::OnOpen() {
    economy::OnClick(economy::Part<gui::GObject>(GetView(), "_Continue"), [this] { Close(); });
    backKey_.Bind(*this);
    return WindowBase::OnOpen();
}

bool StarWnd::OnClose() {
    RunOnce(cb_);
    return WindowBase::OnClose();
}

void StarWnd::RefreshTexts() {
    SetTitle("星星宝箱！");
    gui::GComponent* view = GetView();
    if (!view) return;
    if (gui::GObject* desc = economy::Find(view, "_DescLab"))
        MTextFormat(*desc, "您需要收集{0}星星才能打开星星宝箱",
                    "[color=#FEE84D] " + std::to_string(StarChest::Needed()) + " [/color]");
    if (gui::GObject* next = economy::Find(view, "_Continue")) MText(*next, "继续[大]");
    if (auto* bar = economy::Part<gui::GProgressBar>(view, "_Bar")) {
        bar->SetMax(static_cast<float>(StarChest::Needed()));
        bar->SetValue(static_cast<float>(StarChest::Count()));
    }
}

bool StarClaimWnd::OnOpen() {
    // Reset on opening only, so Doubled() can still be read from the closing callback.
    doubled_ = false;
    claiming_ = false;
    gui::GComponent* view = GetView();
    UiEffectSlots::AddBlockEffects(economy::ContentOf(view));
    economy::OnClick(economy::Part<gui::GObject>(view, "_Claim"), [this] { Claim(); });
    economy::OnClick(economy::Part<gui::GObject>(view, "_LookAds"), [this] {
        if (claiming_) return;
        MsgSender::ShowVideo([this](bool success) {
            // The plain claim may have started while the video ran; the chest is then paid once,
            // undoubled.
            if (!success || claiming_) return;
            doubled_ = true;
            Claim();
        });
    });
    economy::ShowAmount(view, StarChest::kPrize);
    backKey_.Bind(*this, [this] { return !claiming_; });
    return WindowBase::OnOpen();
}

void StarClaimWnd::Claim() {
    if (claiming_ || !IsAlive()) return;
    claiming_ = true;
    BlockInput();
    // Emptied before the flight, so a check made while the coins fly no longer finds the chest
    // full.
    StarChest::Reset();
    // Fixed before the flight starts: 100, or 100 * 2 = 200 after a video.
    const int coins = StarChest::kPrize * (doubled_ ? 2 : 1);
    economy::FlyCoins(*this, AppParam::offxy, 1.6f, 8, 150, [this, coins] {
        // Input is released before Close, which ends the window's part in the claim.
        UnblockInput();
        MsgSender::InCome(coins);
        Close();
    });
}

bool StarClaimWnd::OnClose() {
    RunOnce(cb_);
    claiming_ = false;
    return WindowBase::OnClose();
}

void StarClaimWnd::RefreshTexts() {
    SetTitle("星星宝箱！");
    gui::GComponent* view = GetView();
    if (!view) return;
    if (gui::GObject* claim = economy::Find(view, "_Claim")) MText(*claim, "领取");
    if (gui::GObject* ads = economy::Find(view, "_LookAds")) MTextFormat(*ads, "领取 x{0}", 2);
}

}  // namespace game
