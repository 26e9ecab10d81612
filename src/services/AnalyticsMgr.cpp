/*
 * Connects four analytics messages to static AnalyseUtils calls, so senders need to know only the
 * message ids. The handlers capture nothing and the manager keeps no state; each handler unpacks
 * its payload and the facade does the writing.
 */
#include "services/AnalyticsMgr.h"

#include "services/AnalyseUtils.h"

namespace game {

// The analytics messages answer nothing.
void AnalyticsMgr::InitMgr() {
    RegisterHandler<MsgString2>(MsgID::UmengLog, [](MsgString2& msg) -> IMessageResult* {
        AnalyseUtils::Event(msg.Text1, msg.Text2);
        return nullptr;
    });
    RegisterHandler<MsgInt>(MsgID::UmengLvEnter, [](MsgInt& msg) -> IMessageResult* {
        AnalyseUtils::LevelStart(msg.Value);
        return nullptr;
    });
    RegisterHandler<MsgInt>(MsgID::UmengLvSuccess, [](MsgInt& msg) -> IMessageResult* {
        AnalyseUtils::LevelFinish(msg.Value);
        return nullptr;
    });
    RegisterHandler<MsgInt>(MsgID::UmengLvFail, [](MsgInt& msg) -> IMessageResult* {
        AnalyseUtils::LevelFail(msg.Value);
        return nullptr;
    });
}

}  // namespace game
