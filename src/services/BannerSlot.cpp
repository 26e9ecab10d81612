/*
 * Pairs a main banner with an optional backup and, after polling both, picks which one is visible
 * from the main unit's state.
 */
#include "services/BannerSlot.h"

namespace game {

BannerSlot::BannerSlot(std::vector<std::string> ids, BannerPosition position, bool mediumRect, bool show)
    : main_(std::make_unique<BannerUnit>(std::move(ids), position, mediumRect)) {
    if (show) Show();
}

void BannerSlot::AddBackup(std::unique_ptr<BackupBannerUnit> backup) {
    backup_ = std::move(backup);
    // The place may have been shown before the backup arrived, so the wish is passed on.
    if (main_->_WantShow) backup_->Request(false);
}

void BannerSlot::Update(float dtSec) {
    main_->Poll(dtSec);
    if (!backup_) return;
    backup_->Poll(dtSec);
    if (!backup_->_WantShow) return;
    // Any state but DONE, loading included, leaves the place to the backup.
    if (main_->_State == AdLoadState::DONE)
        backup_->HideView();
    else
        backup_->ShowView();
}

void BannerSlot::Show() {
    main_->Request(false);
    if (backup_) backup_->Request(false);
}

void BannerSlot::Hide() {
    main_->Hide();
    if (backup_) backup_->Hide();
}

}  // namespace game
