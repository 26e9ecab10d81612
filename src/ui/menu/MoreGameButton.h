#pragma once
// The menu's more-games button: shown while promoted games remain to be installed and the
// cross-promotion has something to open, with the number left as its title. The counts come from
// the cross-promotion list (the games offered and how many of them are installed).
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

class MoreGameButton {
  public:
    // Installing more than this many promoted games, all of those offered, ends the ads.
    static constexpr int kRemoveAdsInstalls = 90;

    MoreGameButton() = default;
    explicit MoreGameButton(gui::GButton* button) : button_(button) {}

    // The title is rewritten when forced or when the button has just appeared. removeAds is the ads
    // module's flag; once set it stays set. Sends MoreGameCanOpen on every call with a button.
    void Refresh(bool force, int readyCount, int installedCount, bool& removeAds);

    gui::GButton* button() const { return button_.get(); }

  private:
    UiRef<gui::GButton> button_;
    // A new window starts with a refresh pending.
    bool refreshPending_ = true;
};

}  // namespace game
