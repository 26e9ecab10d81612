#pragma once
// The reward tab: a way into the daily sign-in, coins for each watched video (no limit) and the
// new-player pack while it is on offer. Usually a tab of the tab bar; a popup when asked without one.
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class RewardWnd : public WindowBase {
  public:
    static constexpr int kVideoCoins = 100;

    RewardWnd();
    ~RewardWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "RewardWnd"; }
    uint8_t GetBannerMode() override { return tabMode_.BannerMode(kDefaultBannerMode); }
    bool FollowsTheme() override { return true; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    void OnUpdate(int elapsedMs) override;

    // Applied by the opener after Open: tab mode (with the tab bar) or popup mode.
    void ApplyOpenMode(bool tab);
    MenuTabBar* tabBar() const { return tabMode_.tabBar(); }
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
    MenuTabMode tabMode_;
    economy::BackKeyClose backKey_;
};

}  // namespace game
