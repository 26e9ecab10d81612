#include "ui/menu/SplashMgr.h"

#include "platform/Platform.h"

namespace game {

void SplashMgr::InitMgr() {
    RegisterHandler(MsgID::OpenSplash, [this](IMessage&) {
        if (!window_) window_ = std::make_unique<SplashWindow>();
        window_->Open();
        if (!window_->IsAlive() && !window_->gatePassed() && !polling_) {
            platform::Log::Error("SplashMgr: no splash view; starting without it");
            polling_ = true;
            PassGateWithoutView();
        }
        return MsgRstInt::Zero();
    });
}

void SplashMgr::PassGateWithoutView() {
    // Asked from the timer, not from inside OpenSplash: the first screen opens in a frame of its own.
    TimeMgr::AddTimer(
        [this](int, float) {
            if (window_->TryPassGate())
                polling_ = false;
            else
                PassGateWithoutView();
        },
        1, 1);
}

}  // namespace game
