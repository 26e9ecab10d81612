/*
 * Builds the local game service from the saved settings and the achievement tables, wraps it in an
 * adapter component and publishes that through one static pointer. Callers reach it through Sdk(),
 * which falls back to a plain UserSDK while the pointer is null.
 */
#include "ranking/GameServicesHolder.h"

#include "data/PlayerPrefsMgr.h"
#include "data/TaskTable.h"
#include "platform/App.h"
#include "platform/Paths.h"
#include "ranking/AchievementMap.h"
#include "ranking/GameServiceAdapter.h"

namespace game {

namespace {

// The pointer does not own its target, so whoever sets an SDK must reset it before destroying that
// SDK.
UserSDK*& Current() {
    static UserSDK* current = nullptr;
    return current;
}

}  // namespace

void GameServicesHolder::InitMgr() {
    auto& object = platform::App::Instance().CreateObject("GameServices");
    auto& adapter =
        object.AddComponent<GameServiceAdapter>(MakeService(platform::Paths::DataDir() / kFileName));
    SetSdk(&adapter);
}

UserSDK& GameServicesHolder::Sdk() {
    static UserSDK nothing;
    UserSDK* sdk = Current();
    return sdk ? *sdk : nothing;
}

void GameServicesHolder::SetSdk(UserSDK* sdk) {
    Current() = sdk;
}

std::vector<LocalGameService::Achievement> GameServicesHolder::AchievementDefinitions() {
    std::vector<LocalGameService::Achievement> out;
    for (const AchievementMap::Entry& e : AchievementMap::Table()) {
        LocalGameService::Achievement a;
        a.id = e.id;
        a.name = e.name;
        // Tasks are matched by achievement name, not id. Tiers with lv 1, 2 and 3 give 6 steps;
        // without a match the total is 1, so it is never zero.
        int steps = 0;
        for (const Task& task : TaskTable::All())
            if (task.achievement == e.name) steps += task.lv;
        a.totalSteps = steps > 0 ? steps : 1;
        out.push_back(a);
    }
    return out;
}

std::unique_ptr<LocalGameService> GameServicesHolder::MakeService(const std::filesystem::path& file) {
    auto service = std::make_unique<LocalGameService>(file, AchievementDefinitions());
    service->SetSignIn(PlayerPrefsMgr::GetInt(kSignInDelayKey, kDefaultSignInDelayMs),
                       PlayerPrefsMgr::GetInt(kSignInRefuseKey, 0) != 0);
    return service;
}

}  // namespace game
