/*
 * Creates the loading window on the first OpenLoading message and reopens the same object on later
 * ones.
 */
#include "ui/menu/LoadingMgr.h"

namespace game {

void LoadingMgr::InitMgr() {
    RegisterHandler(MsgID::OpenLoading, [this](IMessage&) -> IMessageResult* {
        if (!window_) window_ = std::make_unique<LoadingWindow>();
        window_->Open();
        return nullptr;
    });
    GameCoreBase::InitMgr();
}

}  // namespace game
