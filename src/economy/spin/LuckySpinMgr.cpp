#include "economy/spin/LuckySpinMgr.h"

#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"

namespace game {

namespace {
constexpr const char* kRotateTimeKey = "RotateTime";
}

bool LuckySpinMgr::FreeSpinAvailable() {
    return TimeUtil::Today().dayNumber > PlayerPrefsMgr::GetInt(kRotateTimeKey, 0);
}

void LuckySpinMgr::MarkSpunToday() {
    const int today = static_cast<int>(TimeUtil::Today().dayNumber);
    if (today > PlayerPrefsMgr::GetInt(kRotateTimeKey, 0)) PlayerPrefsMgr::SetInt(kRotateTimeKey, today);
}

std::string LuckySpinMgr::SpinsLeftKey() {
    return "Spin" + std::to_string(TimeUtil::Today().dayOfYear);
}

int LuckySpinMgr::SpinsLeftToday() {
    return PlayerPrefsMgr::GetInt(SpinsLeftKey(), kSpinsPerDay);
}

void LuckySpinMgr::CountSpin() {
    PlayerPrefsMgr::SetInt(SpinsLeftKey(), SpinsLeftToday() - 1);
}

bool LuckySpinMgr::AddSpin(int kind) {
    if (kind < 0 || kind >= kOfferKinds) {
        platform::Log::Warn("LuckySpinMgr: AddSpin for an unknown kind " + std::to_string(kind));
        return false;
    }
    if (SpinsLeftToday() <= 0) return false;
    const int n = ++requests_[kind];
    const double now = platform::Time::frameTime();
    const bool pauseOver = lastOfferTime_ > 0 && now - lastOfferTime_ > kOfferPauseSec;
    const int every = (kind == 4 || kind == 5) ? 5 : 3;
    if (!pauseOver && n % every != 0) return false;
    lastOfferTime_ = now;
    return true;
}

RotateWnd& LuckySpinMgr::Wheel() {
    if (!rotateWnd_) rotateWnd_ = std::make_unique<RotateWnd>();
    return *rotateWnd_;
}

void LuckySpinMgr::InitMgr() {
    // Plain registration: the wheel opens with nothing or with a granted spin and its callback.
    RegisterHandler(MsgID::OpenRotateWnd, [this](IMessage& m) -> IMessageResult* {
        RotateWnd& wheel = Wheel();
        wheel.Open();
        if (auto* granted = dynamic_cast<MsgInt2Cb*>(&m)) wheel.GrantSpin(granted->Cb);
        return nullptr;
    });
    RegisterHandler(MsgID::FreeLuckySpin,
                    [](IMessage&) -> IMessageResult* { return MsgRstBool::Get(FreeSpinAvailable()); });
    RegisterHandler<MsgInt>(
        MsgID::AddSpin, [this](MsgInt& m) -> IMessageResult* { return MsgRstBool::Get(AddSpin(m.Value)); });
    RegisterHandler<MsgInt2Cb>(MsgID::RotateRewardWnd, [this](MsgInt2Cb& m) -> IMessageResult* {
        if (m.Value2 < 1) {
            platform::Log::Warn("LuckySpinMgr: a spin reward of " + std::to_string(m.Value2) +
                                " coins; nothing to pay");
            return nullptr;
        }
        if (!spinBoxWnd_) spinBoxWnd_ = std::make_unique<SpinBoxWnd>();
        spinBoxWnd_->Open();
        spinBoxWnd_->SetPrize(m.Value2, m.Cb);
        return nullptr;
    });
}

}  // namespace game
