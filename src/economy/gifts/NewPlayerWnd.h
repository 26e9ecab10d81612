#pragma once
// The new-player pack: 200 coins and 5 delete tools for one video, on offer until its deadline.
// After the video the coins and then the tools fly; the pack is marked taken and paid in the same
// frame when they land (or when the view closes mid-show), once per opening.
#include "core/Core.h"
#include "ui/window/WindowBase.h"

namespace game {

class NewPlayerWnd : public WindowBase {
  public:
    static constexpr int kCoins = 200;
    static constexpr int kTools = 5;
    static constexpr int kTimeRefreshMs = 1000;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "NewPlayerWnd"; }

    bool OnOpen() override;
    bool OnClose() override;
    void OnUpdate(int elapsedMs) override;
    void RefreshTexts() override;

    // The opener hears true when the window goes.
    void SetCallback(MsgCallbackBool onClosed) { onClosed_ = std::move(onClosed); }
    void OnClaimClicked();

    bool paying() const { return paying_; }

  private:
    void RefreshTime();
    void Pay();

    int tickMs_ = 0;
    bool paying_ = false;
    bool paid_ = false;
    MsgCallbackBool onClosed_;
};

}  // namespace game
