#pragma once
// Gates start-up on the config tables. They load lazily on first use, so the gate is open as
// soon as the core managers are initialised.
#include "core/IManager.h"
#include "core/MessageReceiver.h"

namespace game {

class TableStatusMgr : public MessageReceiver, public IManager {
  public:
    void InitMgr() override;
    bool ready() const { return ready_; }

  private:
    bool ready_ = false;
};

}  // namespace game
