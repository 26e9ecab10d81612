/*
 * Creates the stop window on the first OpenStopWnd and reopens that same window afterwards.
 */
#include "ui/menu/StopWndMgr.h"

namespace game {

void StopWndMgr::InitMgr() {
    RegisterHandler(MsgID::OpenStopWnd, [this](IMessage&) -> IMessageResult* {
        if (!window_) window_ = std::make_unique<StopWindow>();
        window_->Open();
        return nullptr;
    });
}

}  // namespace game
