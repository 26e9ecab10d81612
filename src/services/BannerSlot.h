#pragma once
// A banner place (top, bottom or the medium rectangle): the main SDK's view and, for the bottom
// banner once the backup SDK is ready, the backup's view shown while the main one has nothing.
#include <memory>

#include "services/BannerUnit.h"

namespace game {

class BannerSlot {
  public:
    BannerSlot(std::vector<std::string> ids, BannerPosition position, bool mediumRect, bool show);
    void AddBackup(std::unique_ptr<BackupBannerUnit> backup);
    void Update(float dtSec);
    void Show();
    void Hide();
    void SetPosition(BannerPosition position) { main_->SetPosition(position); }

    BannerUnit& main() { return *main_; }
    BackupBannerUnit* backup() { return backup_.get(); }

  private:
    std::unique_ptr<BannerUnit> main_;
    std::unique_ptr<BackupBannerUnit> backup_;
};

}  // namespace game
