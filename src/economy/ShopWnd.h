#pragma once
// The shop: a free entry that pays 100 coins after each watched video. As a tab it sits over the
// tab bar; as a popup it rises over the screen that opened it.
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class ShopWnd : public MenuTabWindow {
  public:
    static constexpr int kFreeCoins = 100;
    static constexpr float kTabPanelShrink = MenuTabMode::kPanelShrink;

    ShopWnd();
    ~ShopWnd() override;
    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "ShopWnd"; }

    bool OnOpen() override;
    void RefreshTexts() override;

    bool CoinsReceived() const { return coinsReceived_; }

  protected:
    // Windows built on the shop add their own entries here.
    virtual void OnOpenExtra() {}

  private:
    void SetupFreeEntry();
    void OnFreeClicked();

    UiRef<gui::GComponent> panel_;
    UiRef<gui::GComponent> free_;
    bool coinsReceived_ = false;
    economy::BackKeyClose backKey_;
};

}  // namespace game
