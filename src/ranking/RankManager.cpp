/*
 * Turns ranking messages into calls on the two leaderboards, the tracker of a run, the rank window
 * and the game service. InitMgr builds the boards and registers the handlers, so it has to run
 * before a board can be found. LoadPage asks the service for scores and its answer fills a board's
 * page, while GetPhbInfo hands that page to a filter and can keep the filter for later. Callbacks
 * given to the service hold a weak reference to alive_, so those that touch the manager do nothing
 * once it is gone.
 */
#include "ranking/RankManager.h"

#include "platform/Log.h"
#include "ranking/GameServicesHolder.h"

namespace game {

RankManager::RankManager() : tracker_(std::make_unique<NullRankTracker>()) {}

RankManager::~RankManager() = default;

// The pointer leads into boards_, so it is good only until InitMgr rebuilds that vector; look the
// board up again rather than keep it.
Leaderboard* RankManager::Board(const std::string& id) {
    for (Leaderboard& board : boards_)
        if (board.Id() == id) return &board;
    platform::Log::Warn("RankManager: no leaderboard " + id);
    return nullptr;
}

void RankManager::LoadPage(const std::string& id, int index) {
    if (!Board(id) || index < 0 || index >= Leaderboard::kPages) return;
    std::weak_ptr<bool> alive = alive_;
    // Page indexes start at 0 and TimeSpan at 1: index 0 asks for Daily, 1 for Weekly and 2 for
    // AllTime.
    GameServicesHolder::Sdk().LoadScores(id, StartKind::TopScores, static_cast<TimeSpan>(index + 1),
                                         [this, alive, id, index](const ScorePage& page) {
                                             if (!alive.lock()) return;
                                             // Searched by id again when the answer comes, because
                                             // a pointer taken at the request would dangle if
                                             // boards_ had been rebuilt.
                                             if (Leaderboard* board = Board(id)) board->Fill(index, page);
                                         });
}

void RankManager::InitMgr() {
    boards_.clear();
    boards_.emplace_back(kDiceLeaderboardId);
    boards_.emplace_back(kHexaLeaderboardId);

    RegisterHandler(MsgID::OpenSourcePhb, [](IMessage&) {
        GameServicesHolder::Sdk().Login_Zhudong([](bool ok) {
            if (ok) GameServicesHolder::Sdk().ShowLeaderboards();
        });
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgStringLong>(MsgID::ReportScore, [this](MsgStringLong& m) -> IMessageResult* {
        if (Leaderboard* board = Board(m.Text)) board->ReportScore(m.Value);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgString>(MsgID::BeginRealTimePhb, [this](MsgString& m) -> IMessageResult* {
        // The real tracker is made once and then kept, so a later run on the same board can reuse
        // its loaded scores.
        if (!realTracker_) {
            tracker_ = std::make_unique<RankTracker>();
            realTracker_ = true;
        }
        std::weak_ptr<bool> alive = alive_;
        // The id is copied because the answer may come after the message has been handled. A
        // refused sign-in leaves the tracker as it was.
        GameServicesHolder::Sdk().Login_JinMo([this, alive, id = m.Text](bool ok) {
            if (ok && alive.lock()) tracker_->Begin(id);
        });
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt>(MsgID::CompareScore, [this](MsgInt& m) -> IMessageResult* {
        tracker_->Compare(m.Value);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::GetRank, [this](IMessage&) { return MsgRstLong::Get(tracker_->Rank()); });
    RegisterHandler(MsgID::GetMyRank, [this](IMessage&) { return MsgRstLong::Get(tracker_->MyRank()); });
    RegisterHandler(MsgID::GetPreScore, [this](IMessage&) { return MsgRstLong::Get(tracker_->PreScore()); });
    RegisterHandler(MsgID::RefashPhb, [this](IMessage&) {
        tracker_->Refresh();
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgPhbCb>(MsgID::GetPhbInfo, [this](MsgPhbCb& m) -> IMessageResult* {
        Leaderboard* board = Board(m.Text);
        if (!board) return MsgRstBool::Get(false);
        if (m.Value < 0 || m.Value >= Leaderboard::kPages) {
            platform::Log::Warn("RankManager: no page " + std::to_string(m.Value) + " of " + m.Text);
            return MsgRstBool::Get(false);
        }
        RankPage& page = board->Page(m.Value);
        ++page.counter;
        if (!m.Filter) return MsgRstBool::Get(false);
        const bool keep =
            m.Filter(static_cast<int>(page.span), page.player ? &*page.player : nullptr, &page.entries);
        if (keep) page.remembered = m.Filter;
        return MsgRstBool::Get(keep);
    });
    RegisterHandler(MsgID::OpenPhb, [this](IMessage&) {
        if (closing_ && !closing_->IsAlive()) closing_.reset();
        if (!rankWnd_) rankWnd_ = std::make_unique<RankWnd>(*this);
        rankWnd_->Open();
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::ClosePhb, [this](IMessage&) {
        if (rankWnd_ && rankWnd_->IsAlive()) {
            // The move empties rankWnd_, so Window() answers null from here on.
            rankWnd_->Close();
            // Kept until its hide transition has run; the next OpenPhb makes a new one.
            closing_ = std::move(rankWnd_);
        }
        return MsgRstInt::Done();
    });
}

}  // namespace game
