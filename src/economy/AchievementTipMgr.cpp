/*
 * Passes the task record inside a ChengjiuTip message to the reporter; a missing record or unset
 * reporter is skipped quietly.
 */
#include "economy/AchievementTipMgr.h"

#include "economy/TaskData.h"

namespace game {

void AchievementTipMgr::InitMgr() {
    RegisterHandler<MsgTaskData>(MsgID::ChengjiuTip, [this](MsgTaskData& m) -> IMessageResult* {
        if (m._Value && reporter_) reporter_(*m._Value);
        return MsgRstInt::Done();
    });
}

}  // namespace game
