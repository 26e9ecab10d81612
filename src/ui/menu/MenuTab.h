#pragma once

namespace game {

// The pages of the bottom tab bar; the value is also the page index of the bar's "_Switch".
enum class MenuTab { STORE = 0, REWARD = 1, MENU = 2, THEME = 3, TASK = 4 };

}  // namespace game
