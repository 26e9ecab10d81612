#pragma once
// Opens the loading screen on OpenLoading.
#include <memory>

#include "core/Core.h"
#include "ui/menu/LoadingWindow.h"

namespace game {

class LoadingMgr : public GameCoreBase {
  public:
    void InitMgr() override;
    LoadingWindow* window() const { return window_.get(); }

  private:
    std::unique_ptr<LoadingWindow> window_;
};

}  // namespace game
