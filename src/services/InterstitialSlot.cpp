/*
 * Runs two interstitial units as one place, asking the main one first.
 */
#include "services/InterstitialSlot.h"

namespace game {

InterstitialSlot::InterstitialSlot(std::vector<std::string> ids)
    : main_(std::make_unique<InterstitialUnit>(std::move(ids))) {}

int InterstitialSlot::Poll(float dtSec) {
    // Both units are polled every time; the backup's result counts only when the main unit gives
    // -1, nothing to report.
    int result = main_->Poll(dtSec);
    if (backup_) {
        const int backupResult = backup_->Poll(dtSec);
        if (result == -1) result = backupResult;
    }
    return result;
}

bool InterstitialSlot::IsLoaded() {
    return main_->IsReady() || (backup_ && backup_->IsReady());
}

void InterstitialSlot::Show() {
    if (main_->IsReady())
        main_->Show();
    else if (backup_ && backup_->IsReady())
        backup_->Show();
}

}  // namespace game
