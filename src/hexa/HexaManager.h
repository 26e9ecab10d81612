#pragma once
// The hexagon mode's manager: opens and closes the play screen, restarts runs, forwards the mode's
// messages to the play screen and opens the mode's windows with the values their messages carry.
#include <memory>
#include <optional>

#include "core/Core.h"
#include "economy/StarWnd.h"
#include "hexa/HexaBlockWnd.h"
#include "hexa/windows/ContinueWnd.h"
#include "hexa/windows/NewScore.h"
#include "hexa/windows/NullStep.h"
#include "hexa/windows/ResultWindows.h"
#include "hexa/windows/TargetWnd.h"

namespace game {

class HexaManager : public GameCoreBase {
  public:
    static inline HexaManager* Instance = nullptr;

    HexaManager();
    ~HexaManager() override;
    int PauseKind() const override { return 0; }
    void InitMgr() override;
    IMessageResult* OnExit(IMessage& message) override;
    IMessageResult* OnRestart(IMessage& message) override;
    IMessageResult* OnEnter(IMessage& message) override;
    IMessageResult* OnPlay(IMessage& message) override;
    virtual void RegisterHexaHandlers();

    HexaBlockWnd* play() const { return play_.get(); }

  private:
    template <class W>
    W& Window(std::unique_ptr<W>& slot) {
        if (!slot) slot = std::make_unique<W>();
        slot->Open();
        return *slot;
    }
    HexaBlockWnd* LivePlay() const { return play_ && play_->IsAlive() ? play_.get() : nullptr; }
    // A record notice on the play screen waits until the merges of the move have ended, so the
    // chain's flights and rising numbers do not run over it.
    void OpenNoticesDue();

    bool newScoreDue_ = false;
    bool newScoreTodayDue_ = false;
    // The run's goal card, due while the pause window was open: it shows when play resumes, and a
    // restart or leaving the mode drops it (a new run sends its own).
    std::optional<int> heldTarget_;

    std::unique_ptr<HexaBlockWnd> play_;
    std::unique_ptr<NullStep> nullStep_;
    std::unique_ptr<ContinueWnd> continue_;
    std::unique_ptr<ExpWnd> exp_;
    std::unique_ptr<GameOverWnd> gameOver_;
    std::unique_ptr<GuideGoodWnd> guideGood_;
    std::unique_ptr<LvUpWnd> lvUp_;
    std::unique_ptr<MergeNumWnd> mergeNum_;
    std::unique_ptr<NewScore> newScore_;
    std::unique_ptr<NewScoreToday> newScoreToday_;
    std::unique_ptr<AddProps> addProps_;
    std::unique_ptr<TargetWnd> target_;
    std::unique_ptr<TargetCompleteWnd> targetComplete_;
    std::unique_ptr<TaskBoxWnd> taskBox_;
    std::unique_ptr<StarWnd> star_;
    std::unique_ptr<StarClaimWnd> starClaim_;
};

}  // namespace game
