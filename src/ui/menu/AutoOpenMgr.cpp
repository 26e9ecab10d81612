/*
 * Turns an AutoOpenWnd message into the first screen, with its state kept in PlayerPrefs:
 * "AutoFirst" counts the openings and picks the branch, while "FirstLoad" guards the task report.
 * On later starts a one-shot timer leads to OfferAfterMenu, which sends at most one window-opening
 * message. CanPromote relies on the count that OnAutoOpenWnd stores, so it sees 0 earlier openings
 * until that message has been handled.
 */
#include "ui/menu/AutoOpenMgr.h"

#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"

namespace game {
namespace {
// The menu settles before anything opens over it.
constexpr int kOfferDelayMs = 1000;
}  // namespace

void AutoOpenMgr::InitMgr() {
    RegisterHandler(MsgID::AutoOpenWnd, [this](IMessage&) { return OnAutoOpenWnd(); });
    if (PlayerPrefsMgr::GetInt("FirstLoad", 0) == 0) {
        PlayerPrefsMgr::SetInt("FirstLoad", 1);
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::UnLock, 2, true);
    }
}

bool AutoOpenMgr::CanPromote(bool pastFirstLoginHours) {
    return earlierOpenings_ >= kPromoteAfterOpenings || pastFirstLoginHours;
}

IMessageResult* AutoOpenMgr::OnAutoOpenWnd() {
    const int n = PlayerPrefsMgr::GetInt("AutoFirst", 0);
    // The count from before the increment is kept: with one message per run, the first three runs
    // see 0, 1 and 2, and CanPromote passes on the count alone from the fourth.
    earlierOpenings_ = n;
    PlayerPrefsMgr::SetInt("AutoFirst", n + 1);
    if (n == 0) {
        // The very first start teaches by playing: straight into the hexa mode.
        MsgSender::SendNil(MsgID::OpenHexaBlock);
    } else {
        MsgSender::SendNil(MsgID::OpenMenuWnd);
        TimeMgr::AddTimer([](int, float) { OfferAfterMenu(); }, kOfferDelayMs, 1);
    }
    return MsgRstInt::Done();
}

void AutoOpenMgr::OfferAfterMenu() {
    IMessageResult* signDay = MsgSender::SendNil(MsgID::IsSignDay);
    if (signDay && signDay->AsBool()) {
        MsgSender::SendNil(MsgID::OpenSignWnd);
        return;
    }
    if (PlayerPrefsMgr::GetInt(kStartPromptKey, 1) == 0) return;
    // Even draws from [0, 99): 50 chances in 99.
    if (platform::Random::Range(0, 99) % 2 != 0) return;
    IMessageResult* canReview = MsgSender::SendNil(MsgID::CanReview);
    if (canReview && canReview->AsBool())
        MsgSender::SendNil(MsgID::OpenShareFriend);
    else
        MsgSender::SendInt(MsgID::OpenGoodWnd, 1);
}

}  // namespace game
