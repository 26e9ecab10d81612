#pragma once
// One pointer (mouse or first finger) and the app-level events, in design-canvas coordinates.

namespace platform {

struct InputEvent {
    enum class Kind { Press, Move, Release, Back, Focus, Quit };
    Kind kind;
    float x = 0, y = 0;   // design-canvas coordinates (720 x 1280); the backends convert pixels
    bool focused = true;  // for Focus
};

}  // namespace platform
