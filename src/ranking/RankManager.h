#pragma once
// Scores and achievements to the game service, its leaderboard screen from the pause windows, the
// rank tracker of a run, and the rank window.
#include <memory>
#include <vector>

#include "core/Core.h"
#include "ranking/Leaderboard.h"
#include "ranking/RankTracker.h"
#include "ranking/RankWnd.h"

namespace game {

class RankManager : public GameCoreBase, public ITickable {
  public:
    RankManager();
    ~RankManager() override;

    // Registers its own messages only: the play-status handlers of the base have nothing to do here.
    void InitMgr() override;
    void OnUpdate(int elapsedMs) override {}

    // Null (and one log line) for an id that is not one of the two boards.
    Leaderboard* Board(const std::string& id);
    // Dice first, then hexa.
    std::vector<Leaderboard>& Boards() { return boards_; }
    IRankTracker& Tracker() { return *tracker_; }
    RankWnd* Window() const { return rankWnd_.get(); }

    // Asks the service for a page of a board; the answer fills the page. The rank window uses it.
    void LoadPage(const std::string& id, int index);

  private:
    std::vector<Leaderboard> boards_;
    std::unique_ptr<IRankTracker> tracker_;
    bool realTracker_ = false;
    std::unique_ptr<RankWnd> rankWnd_;
    std::unique_ptr<RankWnd> closing_;  // forgotten, playing its hide transition
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
