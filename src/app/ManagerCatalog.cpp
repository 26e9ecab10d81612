/*
 * Builds the table of named factories from which the game's managers are made. No manager is
 * constructed here: a slot pairs a name with a lambda that creates the object when called. Three
 * managers get fields of their own, and the rest go into one ordered list.
 */
#include "app/ManagerCatalog.h"

#include "dice/Dice.h"
#include "economy/Economy.h"
#include "hexa/Hexa.h"
#include "ranking/Ranking.h"
#include "services/Services.h"
#include "ui/Ui.h"

namespace app {
namespace {

// The type lives in the template argument, so the lambda captures nothing. The name is not checked
// against T: a new entry must spell both correctly.
template <class T>
game::ManagerSlot Slot(const char* name) {
    return {name, [] { return std::make_unique<T>(); }};
}

// Achievement tiers that reach their target go to the game service's reporter.
game::ManagerSlot AchievementTips() {
    // The reporter is attached inside the factory, so the manager already has it when the caller
    // receives it, and a tier reached right after creation is reported too.
    return {"AchievementTipMgr", [] {
                auto tips = std::make_unique<game::AchievementTipMgr>();
                tips->SetReporter([](const game::TaskData& task) {
                    game::AchievementMap::Report(task._TaskID, task._ChengjiuName(), task._Lv());
                });
                return tips;
            }};
}

game::ManagerSlot Pending(const char* name) {
    return {name, {}};
}

}  // namespace

game::ManagerCatalog BuildManagerCatalog() {
    game::ManagerCatalog c;
    c.windowManager = Slot<game::WindowManager>("WindowManager");
    c.splashMgr = Slot<game::SplashMgr>("SplashMgr");
    c.analyticsMgr = Slot<game::AnalyticsMgr>("AnalyticsMgr");
    // Position matters: moving an entry changes when its manager is created relative to the
    // others. The three managers set above must not be repeated here.
    c.features = {
        Slot<game::MoreGameMgr>("MoreGameMgr"),
        Slot<game::UtilsPkgMgr>("UtilsPkgMgr"),
        Slot<game::TaskMgr>("TaskMgr"),
        Slot<game::AdsMgr>("AdsMgr"),
        Slot<game::PauseWndMgr>("PauseWndMgr"),
        Slot<game::ButtonFlashMgr>("ButtonFlashMgr"),
        Slot<game::RankManager>("RankManager"),
        Slot<game::CoinMgr>("CoinMgr"),
        Slot<game::SoundMgr>("SoundMgr"),
        Slot<game::VibratorMgr>("VibratorMgr"),
        Slot<game::SettingMgr>("SettingMgr"),
        Slot<game::ReviewMgr>("ReviewMgr"),
        Slot<game::ShareMgr>("ShareMgr"),
        AchievementTips(),
        Slot<game::GameServicesHolder>("GameServicesHolder"),
        Slot<game::ThemeMgr>("ThemeMgr"),
        Slot<game::ChallengeMgr>("ChallengeMgr"),
        Slot<game::ExitWndMgr>("ExitWndMgr"),
        Slot<game::StopWndMgr>("StopWndMgr"),
        Slot<game::LuckySpinMgr>("LuckySpinMgr"),
        Slot<game::FlyMgr>("FlyMgr"),
        Slot<game::LoadingMgr>("LoadingMgr"),
        Slot<game::TextTipMgr>("TextTipMgr"),
        Slot<game::AutoOpenMgr>("AutoOpenMgr"),
        Slot<game::MenuMgr>("MenuMgr"),
        Slot<game::ExpMgr>("ExpMgr"),
        Slot<game::DiceManager>("DiceManager"),
        Slot<game::DiceWindowManager>("DiceWindowManager"),
        Slot<game::HexaManager>("HexaManager"),
    };
    return c;
}

}  // namespace app
