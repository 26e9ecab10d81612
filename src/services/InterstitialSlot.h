#pragma once
// The interstitial place: the main SDK's interstitial and, once the backup SDK is ready, its own.
#include <memory>

#include "services/BackupInterstitialUnit.h"
#include "services/InterstitialUnit.h"

namespace game {

class InterstitialSlot {
  public:
    explicit InterstitialSlot(std::vector<std::string> ids);
    void AddBackup(std::unique_ptr<BackupInterstitialUnit> backup) { backup_ = std::move(backup); }
    int Poll(float dtSec);
    // Either unit has an ad ready.
    bool IsLoaded();
    // The main unit first, the backup when only it is ready.
    void Show();

    InterstitialUnit& main() { return *main_; }
    BackupInterstitialUnit* backup() { return backup_.get(); }

  private:
    std::unique_ptr<InterstitialUnit> main_;
    std::unique_ptr<BackupInterstitialUnit> backup_;
};

}  // namespace game
