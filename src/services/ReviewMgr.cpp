/*
 * Answers three messages about rating: one opens the window, one goes to the store and remembers
 * it, one tells whether that has happened.
 */
#include "services/ReviewMgr.h"

#include "data/PlayerPrefsMgr.h"
#include "services/SDKUtils.h"

namespace game {

void ReviewMgr::InitMgr() {
    storeOpened_ = PlayerPrefsMgr::GetInt(kOpenedStoreKey, 0) == 1;
    RegisterHandler<MsgInt>(MsgID::OpenGoodWnd, [this](MsgInt& m) -> IMessageResult* {
        // A Value of 1 skips both conditions; otherwise exactly 360000 ms of play is not yet
        // enough.
        if (m.Value == 1 || (playedMs_ > kPlayBeforeAskingMs && !storeOpened_)) {
            if (!window_) window_ = std::make_unique<GoodWindow>();
            window_->Open();
        }
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::SendGood, [this](IMessage&) {
        storeOpened_ = true;
        SDKUtils::inst->JumpAppStore();
        PlayerPrefsMgr::SetInt(kOpenedStoreKey, 1, true);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::CanReview, [this](IMessage&) { return MsgRstBool::Get(storeOpened_); });
}

void ReviewMgr::OnUpdate(int elapsedMs) {
    // Play time no longer matters once the store was opened.
    if (!storeOpened_) playedMs_ += elapsedMs;
}

}  // namespace game
