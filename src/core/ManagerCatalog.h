#pragma once
// What the application root creates. The core and feature managers live in folders the core does
// not know, so the program's entry point hands AppRoot this table; a slot whose factory is empty
// is a manager not built yet, and the table keeps its order either way.
#include <array>
#include <functional>
#include <memory>

#include "core/IManager.h"

namespace game {

struct ManagerSlot {
    const char* name = "";
    std::function<std::unique_ptr<IManager>()> create;
};

struct ManagerCatalog {
    static constexpr int kFeatureCount = 29;
    // Created after the bus and the table-status manager, in this order.
    ManagerSlot windowManager{"WindowManager", {}};
    ManagerSlot splashMgr{"SplashMgr", {}};
    ManagerSlot analyticsMgr{"AnalyticsMgr", {}};
    std::array<ManagerSlot, kFeatureCount> features{};
};

}  // namespace game
