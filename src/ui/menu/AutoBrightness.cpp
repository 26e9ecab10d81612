#include "ui/menu/AutoBrightness.h"

#include "core/Core.h"
#include "gui/Gui.h"
#include "services/SDKUtils.h"

namespace game {

void AutoBrightness::Update() {
    Step(platform::Time::deltaTime(), gui::Stage::inst().touchCount() > 0);
}

void AutoBrightness::Step(float deltaSec, bool touching) {
    idle_ += deltaSec;
    if (idle_ > kIdleThresholdSec && !dimmed_) {
        idle_ = 0;
        dimmed_ = true;
        SDKUtils::inst->SetApplicationBrightnessTo(kDimmedBrightness);
        // 0: the platform's own default rate, no faster than it needs while nobody looks.
        platform::Time::SetTargetFrameRate(0);
        MsgSender::UmengLog("Brightness", "触发降低屏幕亮度");
        MsgSender::SendNil(MsgID::OpenStopWnd);
    }
    if (touching) {
        platform::Time::SetTargetFrameRate(platform::Time::ScreenRefreshRate());
        if (dimmed_) {
            dimmed_ = false;
            // -1: back to the system's brightness.
            SDKUtils::inst->SetApplicationBrightnessTo(-1);
        }
        idle_ = 0;
    }
}

}  // namespace game
