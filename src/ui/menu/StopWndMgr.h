#pragma once
// Opens the stop window on OpenStopWnd (sent by the automatic dimming).
#include <memory>

#include "core/Core.h"
#include "ui/menu/StopWindow.h"

namespace game {

class StopWndMgr : public MessageReceiver, public IManager {
  public:
    void InitMgr() override;
    StopWindow* window() const { return window_.get(); }

  private:
    std::unique_ptr<StopWindow> window_;
};

}  // namespace game
