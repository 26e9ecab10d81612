/*
 * Trades watched videos for the content of a full pig. Each finished video raises a count in
 * PlayerPrefs, and the one that reaches kVideosNeeded starts PayOut, which flies the coins and
 * books them when the flight ends. The pig's level, capacity and fullness are asked by message
 * each time, and paying_ locks the window during the flight.
 */
#include "economy/PigWnd.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/EconomyParts.h"

namespace game {
namespace {

// No answer counts as 0, which leaves the bar empty and the video button disabled.
int Ask(MsgID id) {
    IMessageResult* r = MsgSender::SendNil(id);
    return r ? r->AsInt() : 0;
}

}  // namespace

bool PigWnd::OnOpen() {
    paying_ = false;
    gui::GComponent* view = GetView();
    UiEffectSlots::AddBlockEffects(economy::ContentOf(view));
    imagePos_ = economy::FlightStart(economy::Part<gui::GObject>(view, "_Image"));
    bar_ = economy::Part<gui::GProgressBar>(view, "_Bar");
    if (gui::GProgressBar* bar = bar_.get()) {
        // Starts at 0 so that the tween in Refresh visibly fills the bar on opening.
        bar->SetValue(0);
        bar->SetMax(static_cast<float>(Ask(MsgID::MaxPig)));
    }
    lookAds_ = economy::Part<gui::GButton>(view, "_LookAdsBtn");
    economy::OnClick(lookAds_.get(), [this] { OnLookAds(); });
    Refresh();
    backKey_.Bind(*this, [this] { return !paying_; });
    return WindowBase::OnOpen();
}

void PigWnd::Refresh() {
    if (gui::GProgressBar* bar = bar_.get())
        bar->TweenValue(static_cast<float>(Ask(MsgID::GetPig)), kBarTweenSec);
    if (gui::GButton* button = lookAds_.get()) {
        button->SetEnabled(Ask(MsgID::FullPig) == 1 && !paying_);
        // The count is coloured, so the button shows it in its rich-text "label" when it has one.
        gui::GObject* label = button->FindChild("label");
        MTextFormat(
            label ? *label : *button, "观看 {0}",
            "[color=#FDE44D]" + std::to_string(PlayerPrefsMgr::GetInt(kWatchCountKey, 0)) + "/3[/color]");
    }
}

void PigWnd::OnLookAds() {
    if (Ask(MsgID::FullPig) != 1 || paying_) return;
    MsgSender::ShowVideo([this](bool success) {
        // Checked again because a pay-out may have begun while the video was running.
        if (!success || paying_) return;
        const int watched = PlayerPrefsMgr::GetInt(kWatchCountKey, 0) + 1;
        PlayerPrefsMgr::SetInt(kWatchCountKey, watched);
        Refresh();
        // With 2 stored, this video makes 3 and pays. The count is saved before this test, so
        // closing the window between videos loses none.
        if (watched >= kVideosNeeded) PayOut();
    });
}

void PigWnd::PayOut() {
    // Leaves the count at 3 or more, so the next watched video still reaches the pay-out.
    if (!IsAlive()) return;
    paying_ = true;
    Refresh();
    economy::FlyCoins(*this, imagePos_, 1.6f, 8, 150, [this] {
        MsgSender::InCome(Ask(MsgID::MaxPig));
        PlayerPrefsMgr::SetInt(kWatchCountKey, 0);
        MsgSender::SendInt(MsgID::AddPig, -1);
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::OpenPig, 1, true);
        // Cleared before Refresh, which reads it to enable or disable the button.
        paying_ = false;
        Refresh();
    });
}

void PigWnd::RefreshTexts() {
    SetTitle("金猪！");
    if (gui::GObject* desc = economy::Part<gui::GObject>(GetView(), "_Desc"))
        MTextFormat(*desc, "观看{0}次视频,免费领取！", kVideosNeeded);
    Refresh();
}

}  // namespace game
