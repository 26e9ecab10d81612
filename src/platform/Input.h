#pragma once
// One pointer (mouse or first finger) and the app-level events, in design-canvas coordinates.

namespace platform {

struct InputEvent {
    // Back: Escape or Android's back key. Rotate (R or the right mouse button) and Pause (Space or P)
    // are the play screens' keyboard actions; each one also has a button on screen.
    enum class Kind { Press, Move, Release, Back, Rotate, Pause, Focus, Quit };
    Kind kind;
    float x = 0, y = 0;   // design-canvas coordinates (720 x 1280); the backends convert pixels
    bool focused = true;  // for Focus
};

}  // namespace platform
