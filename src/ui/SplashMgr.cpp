#include "ui/SplashMgr.h"

namespace game {

void SplashMgr::InitMgr() {
    RegisterHandler(MsgID::OpenSplash, [this](IMessage&) {
        if (!opened_) {
            opened_ = true;
            // Due at the next frame's timer walk: the gate is asked after the splash is up.
            TimeMgr::AddTimer([this](int, float) { OpenGate(); }, 1, 1);
        }
        return MsgRstInt::Done();
    });
}

void SplashMgr::OpenGate() {
    IMessageResult* ready = MsgSender::SendNil(MsgID::GetTableStatus);
    if (!ready || !ready->AsBool()) {
        // Ask again next frame; the splash stays until the tables are ready.
        TimeMgr::AddTimer([this](int, float) { OpenGate(); }, 1, 1);
        return;
    }
    MsgSender::SendNil(MsgID::InitMgrCtrl);
    MsgSender::SendNil(MsgID::AutoOpenWnd);
}

}  // namespace game
