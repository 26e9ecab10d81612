#pragma once
// Puts the flash look on call-to-action buttons.
#include "core/Core.h"

namespace gui {
class GObject;
}  // namespace gui

namespace game {

class ButtonFlash;

class ButtonFlashMgr : public IManager {
  public:
    // The first host OS API level whose devices draw the flash well.
    static constexpr int MinVersionNum = 24;
    void InitMgr() override {}

    // From host OS level 24 up (the bridge's _VersionNum; -1 until the host has told it): gives the image a
    // new flash (replacing one it had) and returns it. Below that, or for an image outside any component, the
    // image is left as it is (null).
    static ButtonFlash* ApplyButtonFlash(gui::GObject* image, int angle, float width, float loopTime,
                                         int interval);
};

}  // namespace game
