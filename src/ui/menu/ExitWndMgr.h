#pragma once
// Opens the exit confirmation on OpenExitWnd.
#include <memory>

#include "core/Core.h"
#include "ui/menu/ExitWindow.h"

namespace game {

class ExitWndMgr : public MessageReceiver, public IManager {
  public:
    void InitMgr() override;
    ExitWindow* window() const { return window_.get(); }

  private:
    std::unique_ptr<ExitWindow> window_;
};

}  // namespace game
