#pragma once
// The bottom tab bar shared by the menu, shop, task, theme and reward windows: the component "_Menu"
// of the window's view with its controller "_Switch" and the buttons "_Shop", "_Reward", "_Home",
// "_Theme" and "_Task". A click on another tab runs the window's action (it closes itself at once)
// and then asks for the tab's window. When a label is too wide for one line (in some languages), every
// tab's controller "_Lines" goes to page "two": the labels wrap and the icons leave them room. Not a window:
// it lives as long as the view it is bound to.
#include <array>
#include <functional>

#include "core/Core.h"
#include "gui/Gui.h"
#include "ui/menu/MenuTab.h"
#include "ui/window/UiRef.h"

namespace game {

class MenuTabBar {
  public:
    // The task tab's red dot is asked for at most this often.
    static constexpr int kRedDotPeriodMs = 200;
    // A label is not shrunk below this size on one line; it wraps to two instead.
    static constexpr float kSmallestLabelSize = 24;

    // Finds "_Menu" in the view, shows it and binds the buttons; a missing part is logged once by the
    // toolkit and leaves its feature off.
    explicit MenuTabBar(gui::GComponent* view);
    MenuTabBar(const MenuTabBar&) = delete;
    MenuTabBar& operator=(const MenuTabBar&) = delete;
    // Unbinds the buttons: a bar made again for the same view must not leave this one's clicks behind.
    ~MenuTabBar();

    void SetTab(MenuTab tab, std::function<void()> beforeSwitch);
    void OnUpdate(int elapsedMs);
    void RefreshTexts();

    MenuTab CurrentTab() const { return tab_; }
    // The message that opens a tab's window.
    static MsgID MessageOf(MenuTab tab);

  private:
    struct TabButton {
        MenuTab tab;
        const char* name;
        const char* textKey;
        UiRef<gui::GButton> button;
        gui::Connection click;
    };
    void OnTabClicked(MenuTab tab);
    // The label's text fits its box on one line, shrunk to kSmallestLabelSize at most.
    static bool FitsOneLine(const gui::GObject* title);

    UiRef<gui::GComponent> menu_;
    std::array<TabButton, 5> buttons_;
    MenuTab tab_ = MenuTab::MENU;
    std::function<void()> beforeSwitch_;
    int redDotMs_ = 0;
};

}  // namespace game
