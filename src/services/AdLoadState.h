#pragma once

namespace game {

// Per ad unit: NONE idle (may request), LOAD request in flight, DONE loaded and ready, SHOW shown or
// rewarded (success at the next poll), CLOSE closed without reward (failure at the next poll).
enum class AdLoadState { NONE = 0, LOAD = 1, DONE = 2, SHOW = 3, CLOSE = 4 };

}  // namespace game
