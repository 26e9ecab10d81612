#include "ui/WindowManager.h"

namespace game {

WindowManager::WindowManager() {
    Instance = this;
}

WindowManager::~WindowManager() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
