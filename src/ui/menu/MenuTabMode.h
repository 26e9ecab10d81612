#pragma once
// The two ways a window of the tab bar opens: as a tab (the bar over its view, the panel and the
// frame shortened to leave the bar room, the frame's controller "c1" on page 0, no close button)
// or as a popup over the screen that asked for it (no bar, "c1" on page 1, the close button back; the
// popup asks for the bottom banner, so a panel and a frame built to reach into the banner's strip end
// kBannerGap above it, and shorter ones keep their heights). The opener picks the mode after Open; the window
// keeps one of these, binds it in OnOpen, forwards OnUpdate and RefreshTexts and resets it in OnClose.
#include <memory>

#include "gui/Gui.h"
#include "ui/menu/MenuTab.h"
#include "ui/menu/MenuTabBar.h"
#include "ui/window/UiRef.h"

namespace game {

class WindowBase;

class MenuTabMode {
  public:
    // How much of the panel's and the frame's height the tab bar takes.
    static constexpr float kPanelShrink = 120;
    // Room a popup leaves between its frame and the bottom banner's top edge.
    static constexpr float kBannerGap = 10;

    // What differs between the windows: their tab and the transitions each mode plays.
    struct Look {
        MenuTab tab = MenuTab::MENU;
        // The view's transitions for each mode; null plays none.
        const char* tabTransition = nullptr;
        const char* popupTransition = nullptr;
        // Whether "t0" of the panel plays after each mode is applied.
        bool panelT0InTab = false;
        bool panelT0InPopup = false;
    };

    explicit MenuTabMode(Look look) : look_(look) {}
    MenuTabMode(const MenuTabMode&) = delete;
    MenuTabMode& operator=(const MenuTabMode&) = delete;
    ~MenuTabMode();

    // At the window's OnOpen (once per created view): no bar yet; remembers the panel's and the
    // frame's heights as built and how much of them a popup gives up to the banner (from where the
    // frame is built, the popup's place). `panel` may be null (only the frame then changes).
    void Bind(WindowBase& window, gui::GComponent* panel);
    // Tab mode (the bar, with CloseNow before switching) or popup mode. Nothing without a view.
    void Apply(bool tab);
    // Drops the bar (the view is going).
    void Reset() { bar_.reset(); }

    bool IsTab() const { return static_cast<bool>(bar_); }
    MenuTabBar* tabBar() const { return bar_.get(); }
    // A bottom banner would cover the bar: none as a tab, the window's own mode as a popup.
    uint8_t BannerMode(uint8_t popupMode) const { return bar_ ? 0 : popupMode; }

    void OnUpdate(int elapsedMs) {
        if (bar_) bar_->OnUpdate(elapsedMs);
    }
    void RefreshTexts() {
        if (bar_) bar_->RefreshTexts();
    }

  private:
    Look look_;
    WindowBase* window_ = nullptr;
    UiRef<gui::GComponent> panel_;
    std::unique_ptr<MenuTabBar> bar_;
    float panelHeight_ = 0;
    float frameHeight_ = 0;
    float popupShrink_ = 0;
};

}  // namespace game
