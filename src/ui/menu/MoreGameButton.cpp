/*
 * Shows the more-games button while ready games outnumber the installed ones and opening is
 * allowed, and updates its count when forced or newly visible.
 */
#include "ui/menu/MoreGameButton.h"

#include <string>

#include "core/Core.h"

namespace game {

void MoreGameButton::Refresh(bool force, int readyCount, int installedCount, bool& removeAds) {
    gui::GButton* button = button_.get();
    if (!button) return;
    const int remaining = readyCount - installedCount;
    IMessageResult* canOpen = MsgSender::SendNil(MsgID::MoreGameCanOpen);
    const bool wasVisible = button->visible();
    const bool visible = remaining > 0 && canOpen && canOpen->AsBool();
    button->SetVisible(visible);
    if (visible && !wasVisible) refreshPending_ = true;
    if (!force && !refreshPending_) return;
    button->SetTitle(std::to_string(remaining));
    refreshPending_ = false;
    // The flag is only raised here, not lowered: it takes more than kRemoveAdsInstalls installs
    // and no ready game left over.
    if (!removeAds) removeAds = installedCount > kRemoveAdsInstalls && installedCount >= readyCount;
}

}  // namespace game
