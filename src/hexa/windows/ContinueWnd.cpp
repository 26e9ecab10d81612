/*
 * Turns the player's answer to the continue offer into one of two outcomes. SetValue supplies the
 * price and the decline callback, and OnShown resets the countdown that OnUpdate runs down. The
 * buttons and the expired countdown call nothing on the board themselves: they set result_ or
 * leave it at NONE, then close. OnClose reads result_ and either calls HexaBoard::Delete or runs
 * the decline callback.
 */
#include "hexa/windows/ContinueWnd.h"

#include "data/PlayerPrefsMgr.h"
#include "hexa/HexaBoard.h"

namespace game {

bool ContinueWnd::OnOpen() {
    Text("_Title", "继续？");
    Text("_LookAds", "免费[大]");
    Text("_Free", "免费[大]");
    OnClick("_Free", [this] { Continue(); });
    OnClick("_LookAds", [this] {
        // The answer may come after the window has gone, so the captured view reference is tested
        // before Continue touches this object.
        MsgSender::ShowVideo([this, view = UiRef<gui::GComponent>(GetView())](bool ok) {
            if (ok && view) Continue();
        });
    });
    OnClick("_UseCoins", [this] {
        if (MsgSender::GetCoin() < price_) {
            MsgSender::SendNil(MsgID::OpenShop);
            return;
        }
        MsgSender::UseCoin(price_);
        Continue();
    });
    return HexaWindow::OnOpen();
}

void ContinueWnd::SetValue(int continuesUsed, MsgCallback decline) {
    // Read before it is set, so page 1 is selected on the very first call only.
    const int first = PlayerPrefsMgr::GetInt("ONCE_CONTINUE", 0);
    PlayerPrefsMgr::SetInt("ONCE_CONTINUE", 1);
    Select("_Mode", first == 0 ? 1 : 0);
    price_ = PriceFor(continuesUsed);
    Raw("_UseCoins", std::to_string(price_));
    decline_ = std::move(decline);
}

bool ContinueWnd::OnShown() {
    result_ = WindowResult::NONE;
    countdown_ = kCountdownMs;
    lastSecond_ = kCountdownMs / 1000;
    expired_ = false;
    handled_ = false;
    if (auto* bar = ChildAs<gui::GProgressBar>("_Bar")) {
        bar->SetMax(kCountdownMs);
        bar->SetValue(static_cast<float>(lastSecond_));
    }
    return HexaWindow::OnShown();
}

void ContinueWnd::OnUpdate(int elapsedMs) {
    if (expired_ || Closing || !IsAlive()) return;
    // Returning before the subtraction is what holds the countdown still.
    if (IMessageResult* shop = MsgSender::SendNil(MsgID::OpendShop); shop && shop->AsBool()) return;
    countdown_ -= elapsedMs;
    // Rounded down: after a first 16 ms frame 9984 ms are left, which gives 9, so the tick sounds
    // at once and then at each new second.
    const int seconds = countdown_ > 0 ? countdown_ / 1000 : 0;
    if (seconds != lastSecond_) MsgSender::PlayClipSound("通用-倒计时");
    lastSecond_ = seconds;
    if (auto* bar = ChildAs<gui::GProgressBar>("_Bar")) bar->SetValue(static_cast<float>(seconds));
    if (countdown_ <= 0) {
        // Makes later updates return early, so Expire is scheduled once per showing.
        expired_ = true;
        Later(0.3f, [this] { Expire(); });
    }
}

void ContinueWnd::Expire() {
    if (!MsgSender::HasInterstitialVideo()) {
        Close();
        return;
    }
    // The rewarded interstitial goes through the ads layer, which also does its task bookkeeping; the
    // window waits for its answer before it closes.
    UiRef<gui::GComponent> view = GetView();
    MsgSender::Send(MsgCallBackBool::Get(MsgID::ShowIntersVideo, [this, view](bool ok) {
        if (!view) return;
        if (ok) result_ = WindowResult::CONTINUE;
        Close();
    }));
}

void ContinueWnd::Continue() {
    if (Closing) return;
    result_ = WindowResult::CONTINUE;
    Close();
}

bool ContinueWnd::OnClose() {
    if (!handled_) {
        handled_ = true;
        const WindowResult r = result_;
        // Moved out and cleared before the call, so a callback that sets a new one on this window
        // does not have it wiped afterwards.
        MsgCallback decline = std::move(decline_);
        decline_ = nullptr;
        if (r == WindowResult::CONTINUE)
            HexaBoard::Delete();
        else if (decline)
            decline();
    }
    result_ = WindowResult::NONE;
    return HexaWindow::OnClose();
}

}  // namespace game
