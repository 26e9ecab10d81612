#include "dice/DiceManager.h"

#include "dice/DiceDaily.h"
#include "dice/DiceGuideHints.h"
#include "dice/DiceMainWindow.h"

namespace game {

DiceManager::DiceManager() = default;

DiceManager::~DiceManager() {
    if (Instance == this) Instance = nullptr;
}

void DiceManager::HideScreen() {
    // The tutorial's and the tool guides' hand, arrow and hint sit on the root, above every window:
    // they go with the screen (its next opening shows them again where a guide is still due).
    DiceGuideHints::DisposeAll();
    if (window_ && window_->IsAlive()) window_->Hide();
    SetStatus(GameCoreStatus::OVER);
}

void DiceManager::InitMgr() {
    GameCoreBase::InitMgr();
    Instance = this;
    auto screen = [this](auto&& act) {
        return [this, act](IMessage&) -> IMessageResult* {
            if (window_ && window_->IsAlive()) act(*window_);
            return MsgRstInt::Done();
        };
    };
    RegisterHandler(MsgID::OpenDiceWnd, [this](IMessage&) {
        // One mode at a time: a hexa screen still open under this one (a start from outside the
        // menu) closes, and with it its tutorial's hand and hints, which sit on the root.
        MsgSender::SendNil(MsgID::CloseHexaBlock);
        if (!window_) window_ = std::make_unique<DiceMainWindow>();
        window_->Open();
        SetStatus(GameCoreStatus::PLAYER);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::DiceRestart, [this](IMessage&) {
        if (window_ && window_->IsAlive()) window_->StartRun();
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_PlayGame, 1, true);
        SetStatus(GameCoreStatus::PLAYER);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::DiceClose, [this](IMessage&) {
        HideScreen();
        return MsgRstInt::Done();
    });
    // The other mode's screen opening over this one (a start from outside the menu) takes the screen
    // away as going home does.
    RegisterHandler(MsgID::OpenHexaBlock, [this](IMessage&) {
        if (window_ && window_->IsAlive() && window_->IsShowing()) HideScreen();
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::DiceFreeShuffle, screen([](DiceMainWindow& w) { w.FreeShuffle(); }));
    RegisterHandler(MsgID::DiceRefresh, screen([](DiceMainWindow& w) { w.ShowNext(); }));
    RegisterHandler(MsgID::DiceRefreshScore, screen([](DiceMainWindow& w) { w.RefreshScore(); }));
    RegisterHandler(MsgID::DiceDropError, screen([](DiceMainWindow& w) { w.DropError(); }));
    RegisterHandler<MsgInt>(MsgID::DiceSelectedTool, [this](MsgInt& m) -> IMessageResult* {
        if (window_ && window_->IsAlive()) window_->SetTool(m.Value);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::DiceDaily, screen([](DiceMainWindow& w) { w.DailyStart(); }));
    RegisterHandler(MsgID::DiceRefreshSuper, [](IMessage&) { return MsgRstInt::Done(); });
    RegisterHandler(MsgID::DiceExp, [](IMessage&) { return MsgRstInt::Done(); });
}

}  // namespace game
