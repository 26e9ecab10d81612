#pragma once
// Screen brightness on the desktop host. A phone lowers its backlight; a desktop window cannot,
// so the host lays a black veil over the whole UI instead. The veil takes no touches, so the tap
// that wakes the screen still reaches the window under it.
#include "gui/Gui.h"

namespace game {

class BrightnessOverlay {
  public:
    // Drawn above every other layer, the coin-top effects included.
    static constexpr int kRenderLayer = 20;
    // The veil at brightness 0: a phone's dimmest backlight still shows the screen, and so does this.
    static constexpr float kDarkestAlpha = 0.8f;

    // value in [0, 1] as a phone's window brightness (values outside are clamped); a negative value
    // hands the brightness back to the system (no veil).
    static void SetApplicationBrightnessTo(float value);
    // The veil's current opacity (0 when there is none).
    static float CurrentAlpha();

  private:
    static gui::GGraph* Veil();
    static inline gui::ObjectRef veil_;
};

}  // namespace game
