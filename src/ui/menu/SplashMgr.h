#pragma once
// Opens the splash on OpenSplash (sent once the host has reported the screen). The splash window
// holds the start-up gate; should its package be missing, this manager asks the gate itself every
// frame, so a broken resource never keeps the game from starting.
#include <memory>

#include "core/Core.h"
#include "ui/menu/SplashWindow.h"

namespace game {

class SplashMgr : public MessageReceiver, public IManager {
  public:
    void InitMgr() override;

    SplashWindow* window() const { return window_.get(); }

  private:
    void PassGateWithoutView();

    std::unique_ptr<SplashWindow> window_;
    bool polling_ = false;
};

}  // namespace game
