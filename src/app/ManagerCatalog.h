#pragma once
#include "core/ManagerCatalog.h"

namespace app {

// Every manager of the game in creation order; slots of managers not built yet stay empty.
game::ManagerCatalog BuildManagerCatalog();

}  // namespace app
