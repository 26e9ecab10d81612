/*
 * Pays the value the meter shows when the video ends. OnUpdate copies the moving value to the
 * button and the hint; after a successful video the meter is stopped, its value is fixed, and the
 * coins are credited once they land. The meter lives from OnOpen to OnClose, so code that may run
 * outside that span tests it for null.
 */
#include "economy/FreeCoinsWndA.h"

#include "data/Data.h"
#include "economy/EconomyParts.h"

namespace game {

FreeCoinsWndA::~FreeCoinsWndA() = default;

bool FreeCoinsWndA::OnOpen() {
    paying_ = false;
    hintValue_ = -1;
    gui::GComponent* view = GetView();
    button_ = economy::Part<gui::GButton>(view, "_LookAdsBtn");
    meter_ = std::make_unique<RewardMeter>(view, button_.get());
    economy::OnClick(button_.get(), [this] { OnLookAds(); });
    backKey_.Bind(*this, [this] { return !paying_; });
    return WindowBase::OnOpen();
}

void FreeCoinsWndA::OnLookAds() {
    if (paying_) return;
    MsgSender::ShowVideo([this](bool success) {
        if (!success || !IsAlive() || !meter_ || paying_) return;
        paying_ = true;
        meter_->Stop();
        // Read after Stop and captured by value, so the amount paid does not depend on the meter
        // still existing.
        const int value = meter_->Value();
        economy::FlyCoins(*this, AppParam::offxy, 1.6f, 8, 150, [this, value] {
            MsgSender::InCome(value);
            paying_ = false;
            Close();
        });
    });
}

bool FreeCoinsWndA::OnClose() {
    meter_.reset();
    return WindowBase::OnClose();
}

void FreeCoinsWndA::RefreshTexts() {
    SetTitle("免费钻石！");
    // Resetting the remembered value makes ShowHint write the text again even though the number is
    // unchanged.
    hintValue_ = -1;
    ShowHint();
}

void FreeCoinsWndA::OnUpdate(int) {
    if (!meter_) return;
    if (gui::GButton* button = button_.get()) button->SetTitle(std::to_string(meter_->Value()));
    ShowHint();
}

void FreeCoinsWndA::ShowHint() {
    const int value = meter_ ? meter_->Value() : 0;
    if (value == hintValue_) return;
    hintValue_ = value;
    if (gui::GObject* hint = economy::Find(GetView(), "_Hint"))
        MTextFormat(*hint, "观看视频并免费获得{0}个金币！", value);
}

}  // namespace game
