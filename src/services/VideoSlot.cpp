/*
 * Puts a main rewarded unit and an optional backup behind one poll, one readiness value and one
 * show, with the main unit preferred throughout.
 */
#include "services/VideoSlot.h"

namespace game {

VideoSlot::VideoSlot(std::vector<std::string> ids) : main_(std::make_unique<VideoAds>(std::move(ids))) {}

int VideoSlot::Poll(float dtSec) {
    int result = main_->Poll(dtSec);
    if (backup_) {
        // Polled even when the main unit has reported, so the backup's own timing goes on; its
        // result counts only if the main one gave -1.
        const int backupResult = backup_->Poll(dtSec);
        if (result == -1) result = backupResult;
    }
    return result;
}

int VideoSlot::ReadyValue() const {
    if (main_->loadSecond > 0) return main_->loadSecond;
    if (backup_ && backup_->loadSecond > 0) return backup_->loadSecond;
    return -1;
}

void VideoSlot::Show() {
    if (main_->loadSecond > 0)
        main_->Show();
    else if (backup_ && backup_->loadSecond > 0)
        backup_->Show();
}

}  // namespace game
