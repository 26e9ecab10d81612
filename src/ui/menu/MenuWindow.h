#pragma once
// The main menu: the two mode buttons, level, star-chest bar, settings, more games and the tab bar.
// Starting a mode closes the menu; the modes reopen it (OpenMenuWnd) when the player leaves them.
#include <memory>

#include "ui/menu/MenuTabBar.h"
#include "ui/menu/MoreGameButton.h"
#include "ui/window/WindowBase.h"

namespace game {

class MenuWindow : public WindowBase {
  public:
    // Stars that fill the chest.
    static constexpr int kStarChestTarget = 5;
    static constexpr float kStarBarTweenSec = 1.0f;

    ~MenuWindow() override;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "MenuWnd"; }
    // The tab bar fills the bottom of the screen, where a bottom banner would cover it.
    uint8_t GetBannerMode() override { return 0; }
    bool FollowsTheme() override { return true; }

    bool OnOpen() override;
    bool OnClose() override;
    void RefreshTexts() override;
    void OnUpdate(int elapsedMs) override;

    // The more-games button with the promoted games known to this build.
    void RefreshMoreGame(bool force);
    MenuTabBar* tabBar() const { return tabBar_.get(); }

    // The bar's maximum becomes the chest target and its value tweens to the saved stars; the box
    // looks full once the tween ends with more than four stars.
    static void RefreshStarBar(gui::GProgressBar* bar);

  private:
    void BindButtons(gui::GComponent& view);
    void OnBackKey();

    std::unique_ptr<MenuTabBar> tabBar_;
    MoreGameButton moreGame_;
    gui::Connection backKey_;
};

}  // namespace game
