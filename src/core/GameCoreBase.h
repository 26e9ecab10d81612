#pragma once
// Base of the managers that run a mode or a screen with a play status (menu, loading, text tips,
// the two game modes). One Pause message reaches all of them; only the one that is playing stops
// and opens its pause window.
#include "core/GameCoreStatus.h"
#include "core/IManager.h"
#include "core/MessageReceiver.h"

namespace game {

class GameCoreBase : public MessageReceiver, public IManager {
  public:
    // Shared by every instance: rewritten by each status change (the last one wins).
    static inline bool IsPlaying = false;

    virtual int PauseKind() const { return 0; }
    virtual IMessageResult* OnExit(IMessage& message);
    void InitMgr() override;
    virtual void OnUpdate(int elapsedMs) {}
    virtual IMessageResult* OnPlay(IMessage& message);
    virtual IMessageResult* OnPause(IMessage& message);
    virtual IMessageResult* OnRestart(IMessage& message);
    virtual IMessageResult* OnEnter(IMessage& message);

    GameCoreStatus GetStatus() const { return status_; }

  protected:
    void SetStatus(GameCoreStatus status);

  private:
    GameCoreStatus status_ = GameCoreStatus::NONE;
};

}  // namespace game
