#pragma once
// Opens the dice mode's small windows around a run (start, no move, continue, new best, result).
#include <memory>

#include "core/Core.h"

namespace game {

class DiceTargetWindow;
class DiceNullStepWindow;
class DiceContinueWindow;
class DiceNewScoreWindow;
class DiceGameOverWindow;

class DiceWindowManager : public GameCoreBase {
  public:
    DiceWindowManager();
    ~DiceWindowManager() override;
    void InitMgr() override;

    DiceGameOverWindow* gameOver() const { return gameOver_.get(); }
    DiceContinueWindow* continueWindow() const { return continue_.get(); }

  private:
    std::unique_ptr<DiceTargetWindow> target_;
    std::unique_ptr<DiceNullStepWindow> nullStep_;
    std::unique_ptr<DiceContinueWindow> continue_;
    std::unique_ptr<DiceNewScoreWindow> newScore_;
    std::unique_ptr<DiceGameOverWindow> gameOver_;
};

}  // namespace game
