/*
 * Turns the mode's messages into calls on the play screen or into windows. RegisterHexaHandlers
 * binds each message, and LivePlay stands between the handlers and the screen, so messages
 * arriving while it is closed do nothing to it. Windows are created on first use and kept in their
 * slots for later openings. Two things are held back: record notices wait for the end of a merge
 * chain, and the goal card waits for the end of a pause.
 */
#include "hexa/HexaManager.h"

#include "data/PlayerPrefsMgr.h"
#include "economy/StarChest.h"
#include "hexa/BoomBar.h"
#include "hexa/HexaBoard.h"
#include "platform/Log.h"

namespace game {

HexaManager::HexaManager() {
    Instance = this;
}

// Clears the pointer only if it still names this object, so a manager created later keeps its
// place.
HexaManager::~HexaManager() {
    if (Instance == this) Instance = nullptr;
}

void HexaManager::InitMgr() {
    RegisterHexaHandlers();
    GameCoreBase::InitMgr();
}

// Creates the play screen only if none exists; entering again reopens the same one. A goal card
// held from before is dropped.
IMessageResult* HexaManager::OnEnter(IMessage& message) {
    heldTarget_.reset();
    if (!play_) play_ = std::make_unique<HexaBlockWnd>();
    play_->Open();
    return GameCoreBase::OnEnter(message);
}

// Drops what was held back, then closes the screen before destroying it. From here LivePlay
// returns null until the next OnEnter.
IMessageResult* HexaManager::OnExit(IMessage& message) {
    newScoreDue_ = newScoreTodayDue_ = false;
    heldTarget_.reset();
    if (play_) {
        play_->CloseNow();
        play_.reset();
    }
    return GameCoreBase::OnExit(message);
}

IMessageResult* HexaManager::OnRestart(IMessage& message) {
    heldTarget_.reset();
    if (HexaBlockWnd* p = LivePlay()) p->Restart();
    return GameCoreBase::OnRestart(message);
}

// The base class handles the message first, then the held card opens. It is cleared even when the
// screen is gone, so it can't turn up in a later run.
IMessageResult* HexaManager::OnPlay(IMessage& message) {
    IMessageResult* result = GameCoreBase::OnPlay(message);
    if (heldTarget_ && LivePlay()) Window(target_).SetValue(*heldTarget_);
    heldTarget_.reset();
    return result;
}

// Both notices can be due after the same move; today's is then opened second. Clearing the flags
// shows each one once.
void HexaManager::OpenNoticesDue() {
    if (newScoreDue_) Window(newScore_);
    if (newScoreTodayDue_) Window(newScoreToday_);
    newScoreDue_ = newScoreTodayDue_ = false;
}

void HexaManager::RegisterHexaHandlers() {
    RegisterHandler(MsgID::OpenHexaBlock, [this](IMessage& m) { return OnEnter(m); });
    RegisterHandler(MsgID::CloseHexaBlock, [this](IMessage& m) { return OnExit(m); });
    RegisterHandler(MsgID::HexaReStart, [this](IMessage& m) { return OnRestart(m); });
    // The parts of the play screen are tested as well as the screen itself, since their pointers
    // can be null.
    RegisterHandler(MsgID::HexaNewBlock, [this](IMessage&) {
        if (HexaBlockWnd* p = LivePlay(); p && p->touch()) p->touch()->tray().ShowPiece();
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt2>(MsgID::HexaAddNum, [this](MsgInt2& m) {
        if (HexaBlockWnd* p = LivePlay()) p->MaxNum(m.Value1, m.Value2);
        return MsgRstInt::Done();
    });
    // HexaBoard::CheckLoop sends this when a search finds no further group, which makes it the
    // moment to open the notices.
    RegisterHandler(MsgID::HexaUpdate, [this](IMessage&) {
        if (HexaBlockWnd* p = LivePlay(); p && p->tutorial()) p->tutorial()->Step();
        OpenNoticesDue();
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::HexaScore, [this](IMessage&) {
        if (HexaBlockWnd* p = LivePlay()) {
            if (p->hud()) p->hud()->RefreshScore();
            if (p->boom()) p->boom()->UnlockCheck();
        }
        return MsgRstInt::Done();
    });
    // The value is the number of merges in the finished chain and may be 0.
    RegisterHandler<MsgInt>(MsgID::HexaMixNum, [this](MsgInt& m) {
        if (HexaBlockWnd* p = LivePlay()) {
            if (p->boom()) p->boom()->Fill(m.Value, 0.3f);
            UIGood::Show(m.Value);
        }
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt>(MsgID::HexaCombo, [this](MsgInt& m) {
        if (HexaBlockWnd* p = LivePlay(); p && p->combo()) p->combo()->Show(m.Value);
        return MsgRstInt::Done();
    });
    // Goes straight to the board with no test for a live screen, as the rules don't depend on the
    // window.
    RegisterHandler<MsgInt>(MsgID::HexaBoom, [](MsgInt& m) {
        HexaBoard::Boom(m.Value);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::HexaBlockTheme, [this](IMessage&) {
        if (HexaBlockWnd* p = LivePlay()) p->OnThemeChanged();
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgVec>(MsgID::HEXA_STAR, [this](MsgVec& m) {
        if (HexaBlockWnd* p = LivePlay(); p && p->hud()) p->hud()->StarFlight(m.Pos);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgVec>(MsgID::HEXA_LUCKY, [this](MsgVec& m) {
        if (HexaBlockWnd* p = LivePlay(); p && p->hud()) p->hud()->LuckyFlight(m.Pos);
        return MsgRstInt::Done();
    });
    // Window opens the window before returning it, so SetValue here and below acts on one that is
    // already open.
    RegisterHandler<MsgInt2Cb>(MsgID::OpenHexaGood, [this](MsgInt2Cb& m) {
        Window(guideGood_).SetValue(m.Value1, m.Cb);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt>(MsgID::OpenHexaTarget, [this](MsgInt& m) {
        // Never over the pause window: a pause in the run's first half second holds the card.
        if (GetStatus() == GameCoreStatus::STOP) {
            heldTarget_ = m.Value;
            return MsgRstInt::Done();
        }
        Window(target_).SetValue(m.Value);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt>(MsgID::OpenHexaTargetComplete, [this](MsgInt& m) {
        Window(targetComplete_).SetValue(m.Value);
        return MsgRstInt::Done();
    });
    // During play only the flag is set and OpenNoticesDue shows the window later. Without a live
    // screen no chain end would follow, so it opens at once.
    RegisterHandler(MsgID::OpenHexaNewScore, [this](IMessage&) {
        if (LivePlay())
            newScoreDue_ = true;
        else
            Window(newScore_);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::OpenHexaTodayNewScore, [this](IMessage&) {
        if (LivePlay())
            newScoreTodayDue_ = true;
        else
            Window(newScoreToday_);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt2Cb>(MsgID::OpenHexaContinueWnd, [this](MsgInt2Cb& m) {
        Window(continue_).SetValue(m.Value1, m.Cb);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt2Cb>(MsgID::OpenHexaGameOverWnd, [this](MsgInt2Cb& m) {
        Window(gameOver_).SetValue(m.Cb);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgCallBackBool>(MsgID::OpenHexaAddProps, [this](MsgCallBackBool& m) {
        Window(addProps_).SetValue(m._Cb);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt2Cb>(MsgID::OpenHexaNullStep, [this](MsgInt2Cb& m) {
        Window(nullStep_).SetValue(m.Cb);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgInt2Cb>(MsgID::OpenMergeNumReached, [this](MsgInt2Cb& m) {
        Window(mergeNum_).SetValue(m.Value1, m.Value2, m.Cb);
        return MsgRstInt::Done();
    });
    // A query: the answer is true only while the merge window is up. The slot is null until that
    // window is first opened, hence the first test.
    RegisterHandler(MsgID::OpendMergeNum,
                    [this](IMessage&) { return MsgRstBool::Get(mergeNum_ && mergeNum_->IsAlive()); });
    // Takes the number from Value2, unlike the other handlers that pass on a single number from
    // this message type.
    RegisterHandler<MsgInt2Cb>(MsgID::OpenTaskReward, [this](MsgInt2Cb& m) {
        Window(taskBox_).SetValue(m.Value2, m.Cb);
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgCallBackBool>(MsgID::OpenExp, [this](MsgCallBackBool& m) {
        Window(exp_).SetValue(m._Cb);
        return MsgRstInt::Done();
    });
    // Without a live screen there is no flight, but the callback still runs so that the sender can
    // carry on.
    RegisterHandler<MsgInt2Cb>(MsgID::FlyExp, [this](MsgInt2Cb& m) {
        if (HexaBlockWnd* p = LivePlay(); p && p->orbs())
            p->orbs()->FlyExp(m.Value1, m.Cb);
        else if (m.Cb)
            m.Cb();
        return MsgRstInt::Done();
    });
    RegisterHandler<MsgCallBackBool>(MsgID::OpenLvUp, [this](MsgCallBackBool& m) {
        Window(lvUp_).SetValue(m._Cb);
        return MsgRstInt::Done();
    });
    // A full chest opens the claim window, any other state the plain one; the callback goes to
    // whichever opens.
    RegisterHandler<MsgCallBackBool>(MsgID::OpenStarChestWnd, [this](MsgCallBackBool& m) {
        if (StarChest::IsFull())
            Window(starClaim_).SetCallback(m._Cb);
        else
            Window(star_).SetCallback(m._Cb);
        return MsgRstInt::Done();
    });
}

}  // namespace game
