/*
 * Fixes the ad source to the backup for the shared interstitial logic.
 */
#include "services/BackupInterstitialUnit.h"

namespace game {

BackupInterstitialUnit::BackupInterstitialUnit(std::vector<std::string> ids)
    : InterstitialUnit(AdSource::Backup, std::move(ids), false) {}

}  // namespace game
