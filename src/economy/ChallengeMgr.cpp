/*
 * Counts the day's challenge steps in PlayerPrefsMgr and opens the challenge window on request.
 * The count is read from storage each time it is asked for, under a key that carries the day, so a
 * new day starts again at 0 with no reset step.
 */
#include "economy/ChallengeMgr.h"

#include <cmath>

#include "data/PlayerPrefsMgr.h"
#include "economy/ChallengeWnd.h"

namespace game {

ChallengeMgr::ChallengeMgr() = default;
ChallengeMgr::~ChallengeMgr() = default;

std::string ChallengeMgr::DayKey() {
    return std::to_string(static_cast<long long>(std::llround(TimeUtil::NextMidnightSeconds())));
}

int ChallengeMgr::TodayCount() {
    return PlayerPrefsMgr::GetInt(CountKey(), 0);
}

void ChallengeMgr::InitMgr() {
    RegisterHandler(MsgID::Challenge, [this](IMessage&) -> IMessageResult* {
        if (!window_) window_ = std::make_unique<ChallengeWnd>();
        if (!window_->IsAlive()) window_->Open();
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::ChallengeNum,
                    [](IMessage&) -> IMessageResult* { return MsgRstInt::Get(TodayCount()); });
    // Storing the new count does not redraw the window; ChallengeWnd reads it in its own Refresh.
    RegisterHandler(MsgID::ChallengeAdd, [](IMessage&) -> IMessageResult* {
        PlayerPrefsMgr::SetInt(CountKey(), TodayCount() + 1);
        return nullptr;
    });
}

}  // namespace game
