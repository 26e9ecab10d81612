#pragma once
// The shop: a free entry that pays 100 coins after each watched video. As a tab it sits over the
// tab bar; as a popup it rises over the screen that opened it.
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class ShopWnd : public WindowBase {
  public:
    static constexpr int kFreeCoins = 100;
    static constexpr float kTabPanelShrink = MenuTabMode::kPanelShrink;

    ShopWnd();
    ~ShopWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "ShopWnd"; }
    // As a tab, the tab bar fills the bottom of the screen, where a bottom banner would cover it.
    uint8_t GetBannerMode() override { return tabMode_.BannerMode(kDefaultBannerMode); }
    bool FollowsTheme() override { return true; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    void OnUpdate(int elapsedMs) override;

    // Applied by the opener after Open: tab mode (with the tab bar) or popup mode.
    void ApplyOpenMode(bool tab) { tabMode_.Apply(tab); }
    bool CoinsReceived() const { return coinsReceived_; }
    MenuTabBar* tabBar() const { return tabMode_.tabBar(); }

  protected:
    // Windows built on the shop add their own entries here.
    virtual void OnOpenExtra() {}

  private:
    void SetupFreeEntry();
    void OnFreeClicked();

    UiRef<gui::GComponent> panel_;
    UiRef<gui::GComponent> free_;
    MenuTabMode tabMode_;
    bool coinsReceived_ = false;
    economy::BackKeyClose backKey_;
};

}  // namespace game
