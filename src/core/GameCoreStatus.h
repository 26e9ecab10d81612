/*
 * Four exclusive states with fixed numbers; a zero-initialised value is NONE.
 */
#pragma once

namespace game {

enum class GameCoreStatus { NONE = 0, PLAYER = 1, STOP = 2, OVER = 3 };

}  // namespace game
