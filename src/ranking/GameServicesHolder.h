#pragma once
// Creates the game-service adapter on an engine object of its own when the managers are made, and
// lets the rest of the game reach it. Before that (and in tests that set none) a UserSDK that does
// nothing answers.
#include <filesystem>
#include <vector>

#include "core/IManager.h"
#include "ranking/LocalGameService.h"
#include "ranking/UserSDK.h"

namespace game {

class GameServicesHolder : public IManager {
  public:
    // Settings: how long the local sign-in takes, and whether it is refused.
    static constexpr const char* kSignInDelayKey = "_GsSignInDelay";
    static constexpr const char* kSignInRefuseKey = "_GsSignInRefuse";
    static constexpr int kDefaultSignInDelayMs = 300;
    static constexpr const char* kFileName = "gameservice.db";

    void InitMgr() override;

    static UserSDK& Sdk();
    // The adapter in use; null restores the one that does nothing.
    static void SetSdk(UserSDK* sdk);

    // The ten achievements, each unlocked by the steps of all its tiers in the task table.
    static std::vector<LocalGameService::Achievement> AchievementDefinitions();
    // A local service on file with the sign-in settings of the saved settings.
    static std::unique_ptr<LocalGameService> MakeService(const std::filesystem::path& file);
};

}  // namespace game
