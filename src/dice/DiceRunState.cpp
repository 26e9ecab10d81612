#include "dice/DiceRunState.h"

#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "dice/DiceBoard.h"
#include "dice/UIDiceGrid.h"
#include "effects/Effects.h"
#include "gui/Gui.h"
#include "platform/Platform.h"
#include "ranking/RankTypes.h"

namespace game {
namespace {

// The dice mode's leaderboard on the game service.
constexpr const char* kLeaderboard = kDiceLeaderboardId;

}  // namespace

int DiceRunState::Score() {
    return PlayerPrefsMgr::GetInt(kCurScore, 0);
}

int DiceRunState::Best() {
    return PlayerPrefsMgr::GetInt(kMaxScore, 0);
}

int DiceRunState::FreeRevive() {
    return PlayerPrefsMgr::GetInt(kFreeRevive, FreeRevivesPerRun);
}

void DiceRunState::SetScore(int a) {
    if (Best() < a) {
        PlayerPrefsMgr::SetInt(kMaxScore, a);
        if (a > kNewBestNotice && PlayerPrefsMgr::GetInt(kHScore, 0) == 0) {
            PlayerPrefsMgr::SetInt(kHScore, 1);
            MsgSender::SendNil(MsgID::DiceOpenNewScoreWnd);
        }
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::DiceScore, a, false);
        MsgSender::SendStringLong(MsgID::ReportScore, kLeaderboard, a);
    }
    PlayerPrefsMgr::SetInt(kCurScore, a);
    MsgSender::SendNil(MsgID::DiceRefreshScore);
}

void DiceRunState::HoldOn(float seconds) {
    Busy = true;
    const int serial = ++holdSerial_;
    gui::Timers::inst().CallLater(seconds, [serial] {
        if (serial == holdSerial_) Busy = false;
    });
}

int DiceRunState::BinUses() {
    return MsgSender::GetCoin() / BinCost;
}

void DiceRunState::PayBin() {
    if (MsgSender::GetCoin() >= BinCost) MsgSender::UseCoin(BinCost);
}

void DiceRunState::VictoryFx() {
    MsgSender::PlayClipSound("骰子-宝石合成烟花");
    MsgSender::PlayClipSound("骰子-最高分");
    if (!DiceBoard::HasViews()) return;
    Victory_Left::Spawn(0, -500, 1, 1);
    Victory_Right::Spawn(gui::GRoot::inst().width(), -500, 1, 1);
}

void DiceRunState::Flare(const UIDiceGrid& die) {
    if (!die.view()) return;
    const Vector2 p = die.GlobalPoint();
    FlareColor::Spawn(p.x, -p.y, die._ID);
}

bool DiceRunState::TutorialPending() {
    // Written straight to the store; read through the settings cache, which falls back to the store
    // and also sees a value set this second (a --pref on the command line).
    return PlayerPrefsMgr::GetInt(kGuide, 0) == 0;
}

void DiceRunState::SetTutorialDone() {
    platform::KeyValueStore::Instance().SetInt(kGuide, 1);
    // The cache must not keep an older value it read before.
    PlayerPrefsMgr::SetInt(kGuide, 1);
}

void DiceRunState::ResetForTests() {
    Status = GAME_STATUS::NONE;
    MergedCount = 0;
    RunsThisStart = 0;
    Playing = false;
    Busy = false;
    BombGuide = false;
    BinGuide = false;
    ++holdSerial_;
}

}  // namespace game
