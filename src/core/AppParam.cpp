/*
 * Converts the screen size to UI units by dividing by the scale factor, dropping fractions.
 */
#include "core/AppParam.h"

#include "gui/Gui.h"

namespace game {

int AppParam::GUIBaseWidth() {
    return static_cast<int>(_ScreenWidth / gui::UIContentScaler::scaleFactor());
}

int AppParam::GUIBaseHeight() {
    return static_cast<int>(_ScreenHeight / gui::UIContentScaler::scaleFactor());
}

}  // namespace game
