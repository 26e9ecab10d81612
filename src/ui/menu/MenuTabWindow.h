#pragma once
// A window of the tab bar that opens as a tab or as a popup (MenuTabMode): the banner, the tick, the
// close and the opener's mode switch are the same for all of them. A subclass binds the mode in
// OnOpen (tabMode().Bind(*this, panel)) and forwards RefreshTexts (tabMode().RefreshTexts()).
#include "ui/menu/MenuTabMode.h"
#include "ui/window/WindowBase.h"

namespace game {

class MenuTabWindow : public WindowBase {
  public:
    // As a tab, the tab bar fills the bottom of the screen, where a bottom banner would cover it.
    uint8_t GetBannerMode() override { return tabMode_.BannerMode(kDefaultBannerMode); }
    bool FollowsTheme() override { return true; }
    bool OnClose() override {
        tabMode_.Reset();
        return WindowBase::OnClose();
    }
    void OnUpdate(int elapsedMs) override { tabMode_.OnUpdate(elapsedMs); }

    // Applied by the opener after Open: tab mode (with the tab bar) or popup mode.
    virtual void ApplyOpenMode(bool tab) { tabMode_.Apply(tab); }
    MenuTabBar* tabBar() const { return tabMode_.tabBar(); }
    bool IsTab() const { return tabMode_.IsTab(); }

  protected:
    explicit MenuTabWindow(MenuTabMode::Look look) : tabMode_(look) {}
    MenuTabMode& tabMode() { return tabMode_; }

  private:
    MenuTabMode tabMode_;
};

}  // namespace game
