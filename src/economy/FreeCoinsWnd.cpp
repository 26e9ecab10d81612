/*
 * Pays a fixed amount of coins for a watched video. The coins are credited when their flight
 * lands, and paying_ covers that stretch, blocking another payout and the back key until the
 * window closes itself.
 */
#include "economy/FreeCoinsWnd.h"

#include "data/Data.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyParts.h"

namespace game {

bool FreeCoinsWnd::OnOpen() {
    paying_ = false;
    economy::OnClick(economy::Part<gui::GObject>(GetView(), "_LookAdsBtn"), [this] { OnLookAds(); });
    backKey_.Bind(*this, [this] { return !paying_; });
    return WindowBase::OnOpen();
}

void FreeCoinsWnd::OnLookAds() {
    if (paying_) return;
    MsgSender::ShowVideo([this](bool success) {
        // The answer comes after the video, when the window may have closed or another video may
        // already have started the payout, so the state is checked again.
        if (!success || !IsAlive() || paying_) return;
        paying_ = true;
        gui::GComponent* view = GetView();
        economy::FlyCoins(*this, economy::FlightStart(economy::Find(view, "_Coins")), 1.6f, 8, 150, [this] {
            MsgSender::InCome(CoinMgr::VideoCoins());
            paying_ = false;
            Close();
        });
    });
}

void FreeCoinsWnd::RefreshTexts() {
    SetTitle("免费钻石！");
    gui::GComponent* view = GetView();
    if (!view) return;
    if (gui::GObject* button = economy::Find(view, "_LookAdsBtn")) MText(*button, "领取");
    if (gui::GObject* desc = economy::Find(view, "_DescLab"))
        MTextFormat(*desc, "观看视频并免费获得{0}个金币！",
                    "[color=#FDE44D]" + std::to_string(CoinMgr::VideoCoins()) + "[/color]");
}

}  // namespace game
