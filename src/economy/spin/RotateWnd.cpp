#include "economy/spin/RotateWnd.h"

#include "data/Data.h"
#include "economy/spin/LuckySpinMgr.h"
#include "platform/Platform.h"

namespace game {

namespace {
constexpr const char* kSpinLoop = "通用-大转盘";
constexpr const char* kSpinStop = "通用-转盘停止";
}  // namespace

RotateWnd::~RotateWnd() {
    ReleaseStage();
}

bool RotateWnd::OnOpen() {
    gui::GComponent* view = GetView();
    if (view) {
        auto* background = dynamic_cast<gui::GComponent*>(view->FindChildByPath("_Rotate._Background"));
        if (background) {
            rotate_ = background->GetChild("rotate");
            tick_ = background->GetTransition("tick");
            for (int i = 0; i < kLights; ++i) {
                auto* light =
                    dynamic_cast<gui::GComponent*>(background->GetChild("x" + std::to_string(i + 1)));
                lights_[i] = light ? light->GetController("_Show") : nullptr;
            }
        } else {
            platform::Log::Warn("RotateWnd: no _Rotate/_Background; the wheel does not turn");
        }
        spinBtn_ = view->GetChildAs<gui::GButton>("_Spin");
        lookAdsBtn_ = view->GetChildAs<gui::GButton>("_LookAdsBtn");
        if (spinBtn_)
            spinBtn_->onClick().Add([this] {
                if (!wheel_.spinning() && !finishing_) StartSpin();
            });
        if (lookAdsBtn_)
            lookAdsBtn_->onClick().Add([this] {
                if (wheel_.spinning() || finishing_) return;
                MsgSender::ShowVideo([this](bool ok) {
                    if (ok && IsAlive() && !wheel_.spinning() && !finishing_) StartSpin();
                });
            });
        if (rotate_) rotate_->SetRotation(wheel_.rotation());
    }
    return WindowBase::OnOpen();
}

bool RotateWnd::OnShown() {
    RefreshButtons();
    return WindowBase::OnShown();
}

void RotateWnd::RefreshTexts() {
    SetTitle("幸运转盘");
    gui::GComponent* view = GetView();
    if (!view) return;
    if (spinBtn_) MText(*spinBtn_.get(), "免费旋转");
    if (lookAdsBtn_) MTextFormat(*lookAdsBtn_.get(), "旋转 {0}", "+1");
    if (auto* rotate = dynamic_cast<gui::GComponent*>(rotate_.get())) {
        const auto& coins = SpinWheel::SectorCoins();
        for (int i = 0; i < SpinWheel::kSectors; ++i)
            if (auto* label = rotate->FindChild("t" + std::to_string(i)))
                label->SetText(std::to_string(coins[i]));
    }
}

void RotateWnd::GrantSpin(MsgCallback onDone) {
    spinGranted_ = true;
    onDone_ = std::move(onDone);
    RefreshButtons();
}

void RotateWnd::RefreshButtons() {
    const bool free = spinGranted_ || LuckySpinMgr::FreeSpinAvailable();
    if (spinBtn_) spinBtn_->SetVisible(free);
    if (lookAdsBtn_) {
        lookAdsBtn_->SetVisible(!free);
        lookAdsBtn_->SetEnabled(MsgSender::HasVideo());
    }
}

void RotateWnd::StartSpin() {
    wheel_.Start(platform::Random::Range(SpinWheel::kMinSpinMs, SpinWheel::kMaxSpinMs));
    // The spin uses this day's free turn, whoever paid for it.
    spinGranted_ = false;
    LuckySpinMgr::MarkSpunToday();
    gui::Stage::inst().SetTouchEnabled(false);
    stageHeld_ = true;
    MsgSender::SendString(MsgID::PlayLoopSound, kSpinLoop);
}

void RotateWnd::OnUpdate(int elapsedMs) {
    if (!IsAlive()) return;
    if (lookAdsBtn_ && lookAdsBtn_->visible()) lookAdsBtn_->SetEnabled(MsgSender::HasVideo());

    lightTimerMs_ -= elapsedMs;
    if (lightTimerMs_ < 0) {
        for (int i = 0; i < kLights; ++i)
            if (lights_[i]) lights_[i]->SetSelectedIndex((i + lightPhase_) % 4);
        ++lightPhase_;
        lightTimerMs_ = kLightPeriodMs;
    }

    if (!wheel_.spinning()) return;
    const SpinWheel::Step step = wheel_.Tick(elapsedMs);
    if (step.slowDownBegan) {
        MsgSender::SendNil(MsgID::StopLoopSound);
        MsgSender::PlayClipSound(kSpinStop);
    }
    if (rotate_) rotate_->SetRotation(wheel_.rotation());
    if (step.tick && tick_ && !tick_->playing()) tick_->Play();
    if (step.stopped) {
        finishing_ = true;
        gui::Timers::inst().CallLater(
            kResultDelaySec, [this] { FinishSpin(); }, GetView());
    }
}

void RotateWnd::FinishSpin() {
    const int prize = SpinWheel::PrizeAt(wheel_.rotation());
    ReleaseStage();
    LuckySpinMgr::CountSpin();
    MsgSender::SendInt2Cb(MsgID::RotateRewardWnd, 1, prize, [] {});
    gui::Timers::inst().CallLater(
        kResultDelaySec,
        [this] {
            finishing_ = false;
            MsgCallback done = std::move(onDone_);
            onDone_ = nullptr;
            if (done) done();
            Close();
        },
        GetView());
}

bool RotateWnd::OnClose() {
    // A view that goes while a spin runs must not leave the whole game without input.
    ReleaseStage();
    if (wheel_.spinning()) MsgSender::SendNil(MsgID::StopLoopSound);
    lights_.fill(nullptr);
    tick_ = nullptr;
    spinGranted_ = false;
    finishing_ = false;
    onDone_ = nullptr;
    return WindowBase::OnClose();
}

void RotateWnd::ReleaseStage() {
    if (!stageHeld_) return;
    stageHeld_ = false;
    gui::Stage::inst().SetTouchEnabled(true);
}

}  // namespace game
