#pragma once
// The parameters of the button-flash look, under the names the windows and the art use.
#include <string>

#include "gui/render/Types.h"

namespace game {

struct ButtonFlashMaterial {
    std::string shader = "SorvikStudio/ButtonFlash";
    gui::Color _FlashColor{255, 255, 255, 255};
    gui::Color _MainColor{255, 255, 255, 0};
    // Slant of the band, degrees anticlockwise from the image's x axis (y up).
    int _Angle = 135;
    // Half-width of the band's bright core, as a fraction of the image's width.
    float _Width = 0.05f;
    // Seconds from one sweep's start to the next.
    float _LoopTime = 3.3f;
    // Seconds of each loop the band rests off the image (at least 0.1 s are left for the sweep).
    int _Interval = 3;
};

}  // namespace game
