/*
 * Shows the beginner pack with its countdown and gives its coins and tools after a video. A claim
 * runs from the click through the video, a coin flight and a tool flight to Pay and then Close.
 * OnClose calls Pay too, so a window closed during the flights still pays, and paid_ keeps the two
 * calls from paying twice.
 */
#include "economy/gifts/NewPlayerWnd.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyParts.h"
#include "hexa/Hexa.h"

namespace game {

bool NewPlayerWnd::OnOpen() {
    paying_ = paid_ = false;
    tickMs_ = 0;
    gui::GComponent* view = GetView();
    UiEffectSlots::AddBlockEffects(economy::ContentOf(view));
    economy::OnClick(economy::Part<gui::GButton>(view, "_Btn"), [this] { OnClaimClicked(); });
    if (gui::GObject* coins = economy::Find(view, "_DescLab1")) coins->SetText("x" + std::to_string(kCoins));
    if (gui::GObject* tools = economy::Find(view, "_DescLab2")) tools->SetText("x" + std::to_string(kTools));
    RefreshTime();
    return WindowBase::OnOpen();
}

void NewPlayerWnd::RefreshTexts() {
    SetTitle("新手礼包！");
    if (gui::GObject* btn = economy::Find(GetView(), "_Btn")) MText(*btn, "免费[大]");
}

void NewPlayerWnd::OnUpdate(int elapsedMs) {
    tickMs_ += elapsedMs;
    if (tickMs_ < kTimeRefreshMs) return;
    // Keeps the part beyond one period, so the countdown doesn't drift.
    tickMs_ -= kTimeRefreshMs;
    RefreshTime();
}

void NewPlayerWnd::RefreshTime() {
    const int left = CoinMgr::GetBeginnerPackTime() - static_cast<int>(platform::Time::frameTime());
    if (gui::GObject* time = economy::Find(GetView(), "_Time"))
        time->SetText(TextUtil::FormatTime(std::max(left, 0)));
}

void NewPlayerWnd::OnClaimClicked() {
    if (paying_ || paid_ || !CoinMgr::IsNewPlayerPackAvailable()) return;
    MsgSender::ShowVideo([this](bool ok) {
        // The pack may have run out or the window closed during the video, so the conditions are
        // tested again.
        if (!ok || paying_ || paid_ || !IsAlive() || !CoinMgr::IsNewPlayerPackAvailable()) return;
        paying_ = true;
        BlockInput();
        gui::GComponent* view = GetView();
        const Vector2 toolsFrom = economy::FlightStart(economy::Find(view, "_ToolImage"));
        economy::FlyCoins(
            *this, economy::FlightStart(economy::Find(view, "_CoinImage")), 1.6f, 8, 150, [this, toolsFrom] {
                auto done = [this] {
                    Pay();
                    Close();
                };
                // With the window gone the second flight has no owner, so it is skipped; Pay does
                // nothing if OnClose has already paid.
                if (!IsAlive()) return done();
                economy::FlyCoins(*this, toolsFrom, 1.6f, kTools - 1, 150, done, "ui://Game/daojushuaxin");
            });
    });
}

void NewPlayerWnd::Pay() {
    // Without paying_ no claim was started, and closing the window gives nothing.
    if (paid_ || !paying_) return;
    paid_ = true;
    PlayerPrefsMgr::SetInt(CoinMgr::kHasBeginnerKey, 1);
    MsgSender::InCome(kCoins);
    HexaRunState::AddNum(kTools);
}

bool NewPlayerWnd::OnClose() {
    // Must come before paying_ is cleared, as Pay tests it.
    Pay();
    paying_ = false;
    MsgCallbackBool cb = std::move(onClosed_);
    onClosed_ = nullptr;
    // The callback gets true whether or not the pack was claimed.
    if (cb) cb(true);
    return WindowBase::OnClose();
}

}  // namespace game
