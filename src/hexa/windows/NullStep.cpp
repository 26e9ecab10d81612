/*
 * Runs the callback from OnClose, so a tap and the timer lead to the same next step.
 */
#include "hexa/windows/NullStep.h"

namespace game {

bool NullStep::OnOpen() {
    CloseOnClick();
    Text("_Band/_Tips", "无法继续操作");
    Later(kAutoCloseSec, [this] { Close(); });
    return HexaWindow::OnOpen();
}

void NullStep::SetValue(MsgCallback callback) {
    callback_ = std::move(callback);
    Text("_Band/_Tips", "无法继续操作");
    MsgSender::PlayClipSound("通用-失败");
}

bool NullStep::OnClose() {
    // Emptied before the call, so a second OnClose finds nothing to run.
    MsgCallback cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb();
    return HexaWindow::OnClose();
}

}  // namespace game
