/*
 * Keeps the vibration switch and answers three messages with it: one passes a buzz on to the host
 * while the switch is on, one sets and stores the switch, one reports it as 1 or 0.
 */
#include "ui/settings/VibratorMgr.h"

#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"
#include "services/SDKUtils.h"

namespace game {
namespace {

constexpr const char* kVibratorKey = "OpenVibrator";

}  // namespace

void VibratorMgr::InitMgr() {
    enabled_ = PlayerPrefsMgr::GetInt(kVibratorKey, 1) == 1;

    // A duration (ms) and an amplitude.
    RegisterHandler<MsgInt2>(MsgID::SetVibrator, [this](MsgInt2& request) -> IMessageResult* {
        if (enabled_) SDKUtils::inst->SetVibrator(static_cast<int64_t>(request.Value1), request.Value2);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt>(MsgID::OpenVibrator, [this](MsgInt& value) -> IMessageResult* {
        // Exactly 1 means on; a 2 is stored as given but counts as off here and on the next load.
        enabled_ = value.Value == 1;
        PlayerPrefsMgr::SetInt(kVibratorKey, value.Value);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::VibratorStatus,
                    [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(enabled_ ? 1 : 0); });
}

}  // namespace game
