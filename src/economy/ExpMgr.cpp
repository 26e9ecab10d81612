/*
 * Keeps the level and the experience within it, saves both, and serves them over the bus.
 * Experience arrives as an UpLv message; the same message with 0 is sent after a climb to check
 * the next level.
 */
#include "economy/ExpMgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"

namespace game {

float ExpMgr::Progress() const {
    const game::Level* record = ExpTable::Get(level_);
    // A need of 0 would make the division below meaningless, so it reads as no progress.
    if (!record || record->_Exp == 0) return 0.0f;
    return static_cast<float>(exp_) / static_cast<float>(record->_Exp);
}

void ExpMgr::UpLv(int n) {
    // Held to the 32-bit range like the coin balance: a sum past it would wrap negative.
    exp_ = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(exp_) + n,
                                                std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
    const game::Level* record = ExpTable::Get(level_);
    if (record && exp_ >= record->_Exp) {
        ++level_;
        // The surplus carries over. If levels 1 and 2 need 100 and 120, 250 experience at level 1
        // leaves 150 at level 2, and the nested UpLv(0) then leaves 30 at level 3.
        exp_ -= record->_Exp;
        PlayerPrefsMgr::SetInt(kLevelKey, level_);
        MsgSender::SendInt(MsgID::UpLv, 0);
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::UpLevel, level_, false);
    }
    PlayerPrefsMgr::SetInt(kExpKey, exp_);
}

void ExpMgr::InitMgr() {
    level_ = PlayerPrefsMgr::GetInt(kLevelKey, 1);
    exp_ = PlayerPrefsMgr::GetInt(kExpKey, 0);
    RegisterHandler<MsgInt>(MsgID::UpLv, [this](MsgInt& m) -> IMessageResult* {
        UpLv(m.Value);
        return nullptr;
    });
    RegisterHandler(MsgID::GetLv, [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(level_); });
    RegisterHandler(MsgID::GetExp,
                    [this](IMessage&) -> IMessageResult* { return MsgRstFloat::Get(Progress()); });
}

}  // namespace game
