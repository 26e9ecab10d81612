/*
 * Configures the shared rewarded unit for the backup source through options alone, overriding none
 * of its methods.
 */
#include "services/BackupVideoUnit.h"

namespace game {

BackupVideoUnit::BackupVideoUnit(std::vector<std::string> ids)
    : RewardedUnit(
          AdSource::Backup, AdFormat::Rewarded, std::move(ids),
          {.logName = "BackupVideoUnit", .impressionPays = false, .gameClock = true, .expires = false}) {}

}  // namespace game
