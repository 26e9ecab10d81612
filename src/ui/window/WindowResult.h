#pragma once
// The outcome a continue, pause or result window of either mode keeps until it closes.

namespace game {

enum class WindowResult { NONE = 0, HOME = 1, Theme = 2, RESTART = 3, CONTINUE = 4 };

}  // namespace game
