#include "ui/widgets/UtilsPkgMgr.h"

#include <cstdint>

#include "gui/Gui.h"
#include "platform/Platform.h"

namespace game {

void UtilsPkgMgr::InitMgr() {
    gui::UIPackage::AddPackage("UI/UtilsPkg");
    // Ticks (100 ns) of the local clock. A headless run with --now starts that clock at a fixed time
    // and advances it virtually, so a scripted run still draws the same numbers every time.
    const double ticks = platform::Time::LocalNowSeconds() * 1e7;
    platform::Random::Seed(static_cast<uint64_t>(ticks));
}

}  // namespace game
