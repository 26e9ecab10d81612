#pragma once
// The online reward: 50 coins (150 with a video) once the online timer is ready; claiming starts
// the next 600 s. Other reward boxes built on the same window override the hooks.
#include <functional>

#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class OnlineBoxWnd : public WindowBase {
  public:
    static constexpr int kRefreshMs = 1000;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "BoxWnd"; }

    virtual int Multiplier() { return 3; }
    virtual int Coins() { return 50; }
    virtual bool IsReady();
    virtual bool TicksEnabled() { return true; }
    virtual void Claim();
    virtual void RestartTimer();
    virtual void RefreshButtons();

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    void OnUpdate(int elapsedMs) override;

    // Run (and dropped) when the window closes.
    void SetCloseCallback(std::function<void()> cb) { onClosed_ = std::move(cb); }

  private:
    void OnLookAds();

    UiRef<gui::GButton> claim_;
    UiRef<gui::GButton> lookAds_;
    std::function<void()> onClosed_;
    int tickMs_ = 0;
    bool tripled_ = false;
    bool paying_ = false;
    economy::BackKeyClose backKey_;
};

}  // namespace game
