#pragma once
// A rewarded video of the backup SDK, used when the main SDK has none ready. Its load second is
// read on the game clock and its ads do not expire.
#include "services/RewardedUnit.h"

namespace game {

class BackupVideoUnit : public RewardedUnit {
  public:
    explicit BackupVideoUnit(std::vector<std::string> ids);
};

}  // namespace game
