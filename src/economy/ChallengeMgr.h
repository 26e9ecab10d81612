#pragma once
// The daily challenge: today's count, and the window with its five steps and two milestones.
#include <memory>
#include <string>

#include "core/Core.h"

namespace game {

class ChallengeWnd;

class ChallengeMgr : public MessageReceiver, public IManager {
  public:
    ChallengeMgr();
    ~ChallengeMgr() override;
    void InitMgr() override;

    // The day key: the next local midnight in whole seconds, written without decimals.
    static std::string DayKey();
    static std::string CountKey() { return "CHALLENGE_" + DayKey(); }
    static std::string RewardKey(int step) {
        return "CHALLENGE_REWARD_" + DayKey() + "_" + std::to_string(step);
    }
    static int TodayCount();

    ChallengeWnd* Window() const { return window_.get(); }

  private:
    std::unique_ptr<ChallengeWnd> window_;
};

}  // namespace game
