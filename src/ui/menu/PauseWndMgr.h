#pragma once
// Opens the pause window of the mode that paused: kind 0 the hexa mode's, kind 1 the dice mode's.
// The two windows belong to their modes, which are not part of this build yet: a pause of either
// kind is logged and shows nothing, so the mode simply stays paused until Play.
#include <memory>

#include "core/Core.h"
#include "ui/window/WindowBase.h"

namespace game {

class PauseWndMgr : public MessageReceiver, public IManager {
  public:
    static constexpr int kHexaPause = 0;
    static constexpr int kDicePause = 1;

    void InitMgr() override;

  private:
    IMessageResult* OnOpenPauseWnd(int kind);

    std::unique_ptr<WindowBase> dicePause_;
};

}  // namespace game
