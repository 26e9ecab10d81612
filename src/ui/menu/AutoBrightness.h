#pragma once
// Dims the screen and lowers the frame rate after four minutes without a touch, and opens the stop
// window over the game; the next touch brings brightness and frame rate back. An engine component
// on the boot object, so it counts from the first frame, before any manager exists.
#include "platform/Platform.h"

namespace game {

class AutoBrightness : public platform::Behaviour {
  public:
    static constexpr float kIdleThresholdSec = 240;
    // The window brightness while dimmed (a phone's almost-dark backlight).
    static constexpr float kDimmedBrightness = 0.01f;

    void Update() override;
    // One frame: deltaSec of engine time passed; touching is whether a finger is down.
    void Step(float deltaSec, bool touching);

    float idleSec() const { return idle_; }
    bool dimmed() const { return dimmed_; }

  private:
    float idle_ = 0;
    bool dimmed_ = false;
};

}  // namespace game
