#pragma once
// Opens the splash on OpenSplash. Until the splash window exists, the gate it would hold runs on
// the next frame: once the tables report ready, the feature managers are created and the first
// screen is chosen.
#include "core/Core.h"

namespace game {

class SplashMgr : public MessageReceiver, public IManager {
  public:
    void InitMgr() override;

  private:
    void OpenGate();
    bool opened_ = false;
};

}  // namespace game
