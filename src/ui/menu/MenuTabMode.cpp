/*
 * Switches a window between its tab and popup layouts by resizing the panel and frame and by
 * creating or dropping the tab bar. Bind has to come first, as it records the built heights. Apply
 * subtracts from those records, not from the current sizes, so repeated switching does not add up.
 * Whether bar_ exists is itself the mode that IsTab and BannerMode report.
 */
#include "ui/menu/MenuTabMode.h"

#include <algorithm>

#include "services/AdBannerView.h"
#include "ui/window/WindowBase.h"

namespace game {

MenuTabMode::~MenuTabMode() = default;

void MenuTabMode::Bind(WindowBase& window, gui::GComponent* panel) {
    window_ = &window;
    bar_.reset();
    panel_ = panel;
    panelHeight_ = panel ? panel->height() : 0;
    gui::GComponent* frame = window.Frame.get();
    frameHeight_ = frame ? frame->height() : 0;
    popupShrink_ = 0;
    if (frame) {
        // The bottom banner's strip, where AdBannerView places it.
        const float bannerTop = gui::GRoot::inst().height() - AdBannerView::kBannerHeight;
        const float bottom = frame->LocalToRoot({0, frameHeight_}).y;
        // With the banner's top at 1000 and the frame's bottom at 1020, a popup gives up 1020 -
        // 990 = 30; a frame that ends at 990 or higher on the screen gives up nothing.
        popupShrink_ = std::max(0.0f, bottom - (bannerTop - kBannerGap));
    }
}

void MenuTabMode::Apply(bool tab) {
    gui::GComponent* view = window_ ? window_->GetView() : nullptr;
    if (!view) return;
    const float shrink = tab ? kPanelShrink : popupShrink_;
    gui::GComponent* panel = panel_.get();
    if (panel) panel->SetSize(panel->width(), panelHeight_ - shrink);
    if (gui::GComponent* frame = window_->Frame.get()) frame->SetSize(frame->width(), frameHeight_ - shrink);
    // The tabs lead away; a tab has nothing to close back to.
    if (gui::GButton* close = window_->CloseBtn.get()) close->SetVisible(!tab);
    if (tab) {
        bar_ = std::make_unique<MenuTabBar>(view);
        WindowBase* window = window_;
        bar_->SetTab(look_.tab, [window] { window->CloseNow(); });
    } else {
        bar_.reset();
        if (gui::GObject* menu = view->FindChild("_Menu")) menu->SetVisible(false);
    }
    if (gui::Controller* c1 = view->FindController("c1")) c1->SetSelectedIndex(tab ? 0 : 1);
    if (const char* name = tab ? look_.tabTransition : look_.popupTransition)
        if (gui::Transition* play = view->FindTransition(name)) play->Play();
    if (panel && (tab ? look_.panelT0InTab : look_.panelT0InPopup))
        if (gui::Transition* t0 = panel->FindTransition("t0")) t0->Play();
}

}  // namespace game
