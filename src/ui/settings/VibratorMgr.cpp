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

    RegisterHandler(MsgID::SetVibrator, [this](IMessage& m) -> IMessageResult* {
        auto* request = dynamic_cast<MsgInt2*>(&m);
        if (!request) {
            platform::Log::Warn("VibratorMgr: SetVibrator needs a duration and an amplitude");
        } else if (enabled_) {
            SDKUtils::inst->SetVibrator(static_cast<int64_t>(request->Value1), request->Value2);
        }
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenVibrator, [this](IMessage& m) -> IMessageResult* {
        if (auto* value = dynamic_cast<MsgInt*>(&m)) {
            enabled_ = value->Value == 1;
            PlayerPrefsMgr::SetInt(kVibratorKey, value->Value);
        } else {
            platform::Log::Warn("VibratorMgr: OpenVibrator needs a value");
        }
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::VibratorStatus,
                    [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(enabled_ ? 1 : 0); });
}

}  // namespace game
