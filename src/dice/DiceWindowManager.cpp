/*
 * Turns messages into the small windows around a dice run. Each window is created by the first
 * message that needs it and reused afterwards. Where a message carries a callback, the window
 * takes it once open; if the window is not alive after Open, the handler runs the callback itself
 * so the run does not stall.
 */
#include "dice/DiceWindowManager.h"

#include "dice/DiceResultWindows.h"

namespace game {

// Constructor and destructor are defined here because the unique_ptr members need the complete
// window types, which the header only forward-declares.
DiceWindowManager::DiceWindowManager() = default;
DiceWindowManager::~DiceWindowManager() = default;

namespace {

template <class W>
W& Ensure(std::unique_ptr<W>& window) {
    if (!window) window = std::make_unique<W>();
    return *window;
}

}  // namespace

void DiceWindowManager::InitMgr() {
    GameCoreBase::InitMgr();
    RegisterHandler(MsgID::DiceGameStartWnd, [this](IMessage&) -> IMessageResult* {
        Ensure(target_).Open();
        return nullptr;
    });
    RegisterHandler<MsgInt2Cb>(MsgID::DiceOpenNullStep, [this](MsgInt2Cb& m) -> IMessageResult* {
        DiceNullStepWindow& w = Ensure(nullStep_);
        w.Open();
        // Without its window the run must still go on to the offer.
        if (!w.IsAlive()) {
            if (m.Cb) m.Cb();
            return nullptr;
        }
        w.Setup(m.Cb);
        return nullptr;
    });
    RegisterHandler<MsgInt2Cb>(MsgID::DiceOpenContinue, [this](MsgInt2Cb& m) -> IMessageResult* {
        DiceContinueWindow& w = Ensure(continue_);
        w.Open();
        if (!w.IsAlive()) {
            if (m.Cb) m.Cb();
            return nullptr;
        }
        w.Setup(m.Value1, m.Cb);
        return nullptr;
    });
    RegisterHandler(MsgID::DiceOpenNewScoreWnd, [this](IMessage&) -> IMessageResult* {
        Ensure(newScore_).Open();
        return nullptr;
    });
    RegisterHandler<MsgInt2Cb>(MsgID::DiceOpenResultWnd, [this](MsgInt2Cb& m) -> IMessageResult* {
        DiceGameOverWindow& w = Ensure(gameOver_);
        w.Open();
        // The check must follow Open: a dead window could never call back, so the result step
        // would wait forever.
        if (!w.IsAlive()) {
            if (m.Cb) m.Cb();
            return nullptr;
        }
        w.SetCallback(m.Cb);
        return nullptr;
    });
}

}  // namespace game
