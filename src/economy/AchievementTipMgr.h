#pragma once
// Hands each achievement tier that reached its target to the game-service reporter.
#include <functional>

#include "core/Core.h"

namespace game {

struct TaskData;

class AchievementTipMgr : public MessageReceiver, public IManager {
  public:
    using Reporter = std::function<void(const TaskData&)>;

    void InitMgr() override;
    // The game service's achievement reporter; until one is set the tips go nowhere.
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

  private:
    Reporter reporter_;
};

}  // namespace game
