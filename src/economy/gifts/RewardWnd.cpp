#include "economy/gifts/RewardWnd.h"

#include "data/Data.h"
#include "economy/CoinMgr.h"

namespace game {

using economy::Part;

namespace {

gui::GObject* ButtonOf(const UiRef<gui::GComponent>& entry) {
    gui::GComponent* e = entry.get();
    return e ? e->FindChild("_Btn") : nullptr;
}

}  // namespace

// Either way the entries pop in with the panel's "t0"; a popup rises with "play" first.
RewardWnd::RewardWnd() : MenuTabWindow({MenuTab::REWARD, nullptr, "play", true, true}) {}
RewardWnd::~RewardWnd() = default;

bool RewardWnd::OnOpen() {
    gui::GComponent* view = GetView();
    panel_ = Part<gui::GComponent>(view, "_Panel");
    gui::GComponent* panel = panel_.get();
    tabMode().Bind(*this, panel);
    signEntry_ = Part<gui::GComponent>(panel, "_Btn");
    videoEntry_ = Part<gui::GComponent>(panel, "_LookAds");
    packEntry_ = Part<gui::GComponent>(panel, "_NewPlayer");
    economy::OnClick(ButtonOf(signEntry_), [] { MsgSender::SendNil(MsgID::OpenSignWnd); });
    economy::OnClick(ButtonOf(videoEntry_), [this] { OnVideoClicked(); });
    economy::OnClick(ButtonOf(packEntry_), [this] { OnPackClicked(); });
    ShowVideoCoins();
    RefreshPackEntry();
    backKey_.Bind(*this, [this] { return !IsTab(); });
    return WindowBase::OnOpen();
}

void RewardWnd::ApplyOpenMode(bool tab) {
    MenuTabWindow::ApplyOpenMode(tab);
    RefreshPackEntry();
}

void RewardWnd::ShowVideoCoins() {
    if (gui::GObject* btn = ButtonOf(videoEntry_)) btn->SetText("+" + std::to_string(kVideoCoins));
}

void RewardWnd::OnVideoClicked() {
    MsgSender::ShowVideo([this](bool success) {
        if (!success) return;
        // The video may outlive the view (a tab switch under it): the coins are paid all the same.
        if (!IsAlive()) {
            MsgSender::InCome(kVideoCoins);
            return;
        }
        gui::GComponent* entry = videoEntry_.get();
        const Vector2 from = economy::FlightStart(entry ? entry->FindChild("_Image") : nullptr);
        economy::FlyCoins(*this, from, 1.6f, 8, 150, [this] {
            MsgSender::InCome(kVideoCoins);
            ShowVideoCoins();
        });
    });
}

void RewardWnd::OnPackClicked() {
    if (!CoinMgr::IsNewPlayerPackAvailable()) return;
    MsgSender::SendCallBackBool(MsgID::OpenNewPlayer, [this](bool) { RefreshPackEntry(); });
}

void RewardWnd::RefreshPackEntry() {
    if (gui::GComponent* entry = packEntry_.get()) entry->SetEnabled(CoinMgr::IsNewPlayerPackAvailable());
}

void RewardWnd::RefreshTexts() {
    SetTitle("奖励领取");
    if (gui::GComponent* e = signEntry_.get()) {
        if (gui::GObject* d1 = e->FindChild("_DescLab1")) MText(*d1, "免费[大]");
        if (gui::GObject* d2 = e->FindChild("_DescLab2")) MText(*d2, "玩一玩,领取奖励！");
        if (gui::GObject* btn = e->FindChild("_Btn")) MText(*btn, "现在开始");
    }
    if (gui::GComponent* e = videoEntry_.get())
        if (gui::GObject* d = e->FindChild("_DescLab")) MTextFormat(*d, "观看视频{0}领取奖励！", "\n");
    if (gui::GComponent* e = packEntry_.get()) {
        if (gui::GObject* d = e->FindChild("_DescLab")) MText(*d, "新手大礼包");
        if (gui::GObject* btn = e->FindChild("_Btn")) MText(*btn, "领取");
    }
    tabMode().RefreshTexts();
}

}  // namespace game
