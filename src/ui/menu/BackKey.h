#pragma once
// The back key (Android's, Escape on the desktop) belongs to the top window only, and only while
// nothing blocks its input (a window that is closing or hidden under a cover ignores it).
#include "ui/WindowManager.h"
#include "ui/window/WindowBase.h"

namespace game {

inline bool TakesBackKey(WindowBase& window) {
    if (!window.IsShowing() || window.Closing) return false;
    if (window.Occluder && window.Occluder->touchable()) return false;
    return WindowManager::Instance && WindowManager::Instance->TopWindow() == &window;
}

}  // namespace game
