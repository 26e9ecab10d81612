/*
 * Keeps the play status of a mode or screen and moves it between playing, stopped and over as
 * messages arrive. InitMgr hooks up only Pause and Play; enter, restart and exit are handlers that
 * it does not register.
 */
#include "core/GameCoreBase.h"

#include "core/Messages.h"
#include "core/MsgSender.h"

namespace game {

void GameCoreBase::SetStatus(GameCoreStatus status) {
    status_ = status;
    IsPlaying = status == GameCoreStatus::PLAYER;
}

IMessageResult* GameCoreBase::OnExit(IMessage&) {
    SetStatus(GameCoreStatus::OVER);
    return MsgRstInt::Done();
}

void GameCoreBase::InitMgr() {
    RegisterHandler(MsgID::Pause, [this](IMessage& m) { return OnPause(m); });
    RegisterHandler(MsgID::Play, [this](IMessage& m) { return OnPlay(m); });
}

IMessageResult* GameCoreBase::OnPlay(IMessage&) {
    // Only a paused instance resumes, so a Play message does not start one that was never entered
    // or is over.
    if (status_ == GameCoreStatus::STOP) SetStatus(GameCoreStatus::PLAYER);
    return MsgRstInt::Done();
}

IMessageResult* GameCoreBase::OnPause(IMessage&) {
    if (status_ == GameCoreStatus::PLAYER) {
        // Stopped before the window is requested, so a second Pause does not open another.
        SetStatus(GameCoreStatus::STOP);
        MsgSender::SendInt(MsgID::OpenPauseWnd, PauseKind());
    }
    return MsgRstInt::Done();
}

IMessageResult* GameCoreBase::OnRestart(IMessage&) {
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_PlayGame, 1, true);
    SetStatus(GameCoreStatus::PLAYER);
    return MsgRstInt::Done();
}

IMessageResult* GameCoreBase::OnEnter(IMessage&) {
    SetStatus(GameCoreStatus::PLAYER);
    return MsgRstInt::Done();
}

}  // namespace game
