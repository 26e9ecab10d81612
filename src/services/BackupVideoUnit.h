#pragma once
// A rewarded video of the backup SDK, used when the main SDK has none ready.
#include "services/AdUnit.h"

namespace game {

class BackupVideoUnit : public AdUnit {
  public:
    explicit BackupVideoUnit(std::vector<std::string> ids);
    float ReloadDelay() const override { return 20; }
    int Poll(float dtSec) override;
    void Show() override;
    bool IsReady() override { return availableSecond > 0; }

    // Whole seconds of game time at which the video became available; -1 when used or failed.
    int availableSecond = -1;

  protected:
    void OnAdEvent(AdEvent event) override;

  private:
    std::shared_ptr<SimAd> showing_;
};

}  // namespace game
