#pragma once
// The dice mode's manager: opens the play screen and routes the mode's messages to it.
#include <memory>

#include "core/Core.h"

namespace game {

class DiceMainWindow;

class DiceManager : public GameCoreBase {
  public:
    static constexpr int kPauseKind = 1;
    DiceManager();
    ~DiceManager() override;
    void InitMgr() override;
    int PauseKind() const override { return kPauseKind; }

    DiceMainWindow* window() const { return window_.get(); }
    static inline DiceManager* Instance = nullptr;

  private:
    void HideScreen();

    std::unique_ptr<DiceMainWindow> window_;
};

}  // namespace game
