#include "app/ManagerCatalog.h"

#include "services/Services.h"
#include "ui/Ui.h"

namespace app {
namespace {

template <class T>
game::ManagerSlot Slot(const char* name) {
    return {name, [] { return std::make_unique<T>(); }};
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
    c.features = {
        Pending("MoreGameMgr"),
        Slot<game::UtilsPkgMgr>("UtilsPkgMgr"),
        Pending("TaskMgr"),
        Pending("AdsMgr"),
        Pending("PauseWndMgr"),
        Slot<game::ButtonFlashMgr>("ButtonFlashMgr"),
        Pending("RankManager"),
        Pending("CoinMgr"),
        Slot<game::SoundMgr>("SoundMgr"),
        Slot<game::VibratorMgr>("VibratorMgr"),
        Slot<game::SettingMgr>("SettingMgr"),
        Pending("ReviewMgr"),
        Pending("ShareMgr"),
        Pending("AchievementTipMgr"),
        Pending("GameServicesHolder"),
        Pending("ThemeMgr"),
        Pending("ChallengeMgr"),
        Pending("ExitWndMgr"),
        Pending("StopWndMgr"),
        Pending("LuckySpinMgr"),
        Slot<game::FlyMgr>("FlyMgr"),
        Pending("LoadingMgr"),
        Slot<game::TextTipMgr>("TextTipMgr"),
        Pending("AutoOpenMgr"),
        Pending("MenuMgr"),
        Pending("ExpMgr"),
        Pending("DiceManager"),
        Pending("DiceWindowManager"),
        Pending("HexaManager"),
    };
    return c;
}

}  // namespace app
