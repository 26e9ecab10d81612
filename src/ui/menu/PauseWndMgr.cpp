#include "ui/menu/PauseWndMgr.h"

#include "dice/DiceResultWindows.h"
#include "platform/Platform.h"

namespace game {

void PauseWndMgr::InitMgr() {
    RegisterHandler<MsgInt>(MsgID::OpenPauseWnd, [this](MsgInt& m) { return OnOpenPauseWnd(m.Value); });
}

IMessageResult* PauseWndMgr::OnOpenPauseWnd(int kind) {
    if (kind == kHexaPause)
        platform::Log::Info(
            "PauseWndMgr: pause of the hexa mode; its pause window PauseWnd is not built yet");
    else if (kind == kDicePause) {
        if (!dicePause_) dicePause_ = std::make_unique<DicePauseWindow>();
        dicePause_->Open();
    }
    return MsgRstInt::Done();
}

}  // namespace game
