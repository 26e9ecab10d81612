#pragma once
// A rewarded-video place: the main SDK's rewarded ad and, on the first slot once the backup SDK is
// ready, the backup's rewarded video.
#include <memory>

#include "services/BackupVideoUnit.h"
#include "services/VideoAds.h"

namespace game {

class VideoSlot {
  public:
    explicit VideoSlot(std::vector<std::string> ids);
    void AddBackup(std::unique_ptr<BackupVideoUnit> backup) { backup_ = std::move(backup); }
    // The first report of this frame's polls (main unit first), or -1.
    int Poll(float dtSec);
    // The main ad's load second when it is ready, else the backup's availability second, else -1.
    int ReadyValue() const;
    bool IsReady() const { return ReadyValue() > 0; }
    // The main unit when ready, else the backup.
    void Show();

    VideoAds& main() { return *main_; }
    BackupVideoUnit* backup() { return backup_.get(); }

  private:
    std::unique_ptr<VideoAds> main_;
    std::unique_ptr<BackupVideoUnit> backup_;
};

}  // namespace game
