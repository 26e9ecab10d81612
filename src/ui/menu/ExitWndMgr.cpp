#include "ui/menu/ExitWndMgr.h"

namespace game {

void ExitWndMgr::InitMgr() {
    RegisterHandler(MsgID::OpenExitWnd, [this](IMessage&) {
        if (!window_) window_ = std::make_unique<ExitWindow>();
        window_->Open();
        return MsgRstInt::Done();
    });
    // No window of this game shows the task badge this would update.
    RegisterHandler(MsgID::TaskRed, [](IMessage&) { return MsgRstInt::Done(); });
}

}  // namespace game
