#pragma once
// The reward tab: a way into the daily sign-in, coins for each watched video (no limit) and the
// new-player pack while it is on offer. Usually a tab of the tab bar; a popup when asked without one.
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class RewardWnd : public MenuTabWindow {
  public:
    static constexpr int kVideoCoins = 100;

    RewardWnd();
    ~RewardWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "RewardWnd"; }

    bool OnOpen() override;
    void RefreshTexts() override;

    // The mode, then the pack's entry checked again.
    void ApplyOpenMode(bool tab) override;
    // The pack's entry takes clicks exactly while the pack is on offer.
    void RefreshPackEntry();

  private:
    void OnVideoClicked();
    void OnPackClicked();
    void ShowVideoCoins();

    UiRef<gui::GComponent> panel_;
    UiRef<gui::GComponent> signEntry_;
    UiRef<gui::GComponent> videoEntry_;
    UiRef<gui::GComponent> packEntry_;
    economy::BackKeyClose backKey_;
};

}  // namespace game
