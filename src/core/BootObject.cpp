#include "core/BootObject.h"

#include "core/TimeMgr.h"
#include "data/PlayerPrefsMgr.h"

namespace game {

void BootObject::Init(platform::GameObject& gameObject) {
    // TimeMgr sets itself up when added, so its registration list exists before AppRoot uses it.
    gameObject.AddComponent<TimeMgr>();
    gameObject.AddComponent<PlayerPrefsMgr>();
    gameObject.AddComponent<platform::SequenceScheduler>();
    root_ = std::make_unique<AppRoot>(std::move(catalog_));
}

}  // namespace game
