/*
 * Turns OpenPauseWnd messages into pause windows: each kind gets its window at its first opening
 * and keeps it for later ones.
 */
#include "ui/menu/PauseWndMgr.h"

#include "dice/DiceResultWindows.h"
#include "hexa/windows/ResultWindows.h"
#include "platform/Platform.h"

namespace game {

// Defined here, not in the header, where PauseWnd is only forward-declared: destroying its
// unique_ptr needs the complete type.
PauseWndMgr::PauseWndMgr() = default;
PauseWndMgr::~PauseWndMgr() = default;

void PauseWndMgr::InitMgr() {
    RegisterHandler<MsgInt>(MsgID::OpenPauseWnd, [this](MsgInt& m) { return OnOpenPauseWnd(m.Value); });
}

IMessageResult* PauseWndMgr::OnOpenPauseWnd(int kind) {
    if (kind == kHexaPause) {
        if (!hexaPause_) hexaPause_ = std::make_unique<PauseWnd>();
        hexaPause_->Open();
    } else if (kind == kDicePause) {
        if (!dicePause_) dicePause_ = std::make_unique<DicePauseWindow>();
        dicePause_->Open();
    }
    return MsgRstInt::Done();
}

}  // namespace game
