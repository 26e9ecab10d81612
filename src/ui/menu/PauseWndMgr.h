#pragma once
// Opens the pause window of the mode that paused: kind 0 the hexa mode's, kind 1 the dice mode's.
#include <memory>

#include "core/Core.h"
#include "ui/window/WindowBase.h"

namespace game {

class PauseWnd;

class PauseWndMgr : public MessageReceiver, public IManager {
  public:
    static constexpr int kHexaPause = 0;
    static constexpr int kDicePause = 1;

    PauseWndMgr();
    ~PauseWndMgr() override;
    void InitMgr() override;
    PauseWnd* hexaPause() const { return hexaPause_.get(); }

  private:
    IMessageResult* OnOpenPauseWnd(int kind);

    std::unique_ptr<WindowBase> dicePause_;
    std::unique_ptr<PauseWnd> hexaPause_;
};

}  // namespace game
