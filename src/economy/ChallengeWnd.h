#pragma once
// The daily challenge's five steps, its milestones after the second and fourth step (and the fifth),
// and the time left until the day ends.
#include "economy/EconomyParts.h"
#include "ui/Ui.h"

namespace game {

class ChallengeWnd : public WindowBase {
  public:
    static constexpr int kSteps = 5;
    static constexpr float kInputPauseSec = 1.0f;
    static constexpr int kClockStartMs = 500;

    ~ChallengeWnd() override;
    std::string PkgName() const override { return "Zarodar"; }
    std::string WndName() const override { return "ChallengeWnd"; }
    bool FollowsTheme() override { return true; }

    bool OnOpen() override;
    void RefreshTexts() override;
    void OnUpdate(int elapsedMs) override;
    void Refresh();
    // Hands out the milestone of n (2, 4 or 5) once a day.
    static void CheckMilestone(int n);

  private:
    gui::TimerId pause_ = 0;
    int tickedMs_ = 0;
    economy::BackKeyClose backKey_;
};

}  // namespace game
