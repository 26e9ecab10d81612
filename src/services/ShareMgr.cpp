/*
 * Answers three messages: one copies a localized share text to the clipboard through the installed
 * host, one opens a share window built on first use and kept for reuse, and one sends the player
 * to a video channel. The first and last report task progress straight after the host call,
 * without waiting for a result.
 */
#include "services/ShareMgr.h"

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "services/SDKUtils.h"

namespace game {

void ShareMgr::InitMgr() {
    RegisterHandler(MsgID::OnShare, [](IMessage&) {
        SDKUtils::inst->Clipboard(Localize("分享"), Localize("据说IQ 130的才能可以达到这个水平！"));
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_Share, 1, true);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenShareFriend, [this](IMessage&) {
        if (!window_) window_ = std::make_unique<ShareFriendWindow>();
        window_->Open();
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OnYoutube, [](IMessage&) -> IMessageResult* {
        std::string channel = PlayerPrefsMgr::GetString(kChannelKey);
        // An empty saved value counts as unset, so the jump always has a channel.
        if (channel.empty()) channel = kDefaultChannel;
        // The host opens only a channel id of letters, digits, "_" and "-".
        SDKUtils::inst->JumpYoutubeURL(channel);
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Youtube, 1, true);
        MsgSender::UmengLog("youtube", "任务点击跳转YOUTUBE");
        return nullptr;
    });
}

}  // namespace game
