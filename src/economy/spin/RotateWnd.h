#pragma once
// The wheel window. A spin lasts 5 to 7 seconds: the wheel speeds up, slows down in its last two
// seconds, stops, and its angle picks the prize that the reward window pays. The stage takes no
// input from the start of a spin until its prize is known; the window then closes by itself.
#include <array>

#include "economy/spin/SpinWheel.h"
#include "ui/window/WindowBase.h"

namespace game {

class RotateWnd : public WindowBase {
  public:
    static constexpr int kLights = 8;
    static constexpr int kLightPeriodMs = 500;
    static constexpr float kResultDelaySec = 0.5f;

    ~RotateWnd() override;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "RotateWnd"; }
    bool FollowsTheme() override { return true; }

    bool OnOpen() override;
    bool OnShown() override;
    bool OnClose() override;
    void OnUpdate(int elapsedMs) override;
    void RefreshTexts() override;

    // The opener paid for this spin (a video): it is free here, and `onDone` runs when the window
    // closes after it.
    void GrantSpin(MsgCallback onDone);
    void RefreshButtons();

    const SpinWheel& wheel() const { return wheel_; }
    bool spinGranted() const { return spinGranted_; }

  private:
    void StartSpin();
    void FinishSpin();
    void ReleaseStage();

    UiRef<gui::GObject> rotate_;
    UiRef<gui::GButton> spinBtn_;
    UiRef<gui::GButton> lookAdsBtn_;
    gui::Transition* tick_ = nullptr;
    std::array<gui::Controller*, kLights> lights_{};
    int lightTimerMs_ = 0;
    int lightPhase_ = 0;
    SpinWheel wheel_;
    bool stageHeld_ = false;
    bool finishing_ = false;
    bool spinGranted_ = false;
    MsgCallback onDone_;
};

}  // namespace game
