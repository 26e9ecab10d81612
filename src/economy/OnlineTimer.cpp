/*
 * Keeps one process-wide countdown shared by every caller. Each query goes through ReadyAt, which
 * starts the countdown on first use, so callers need no set-up call. Restart begins a new period,
 * and UpdateButton draws the current state on a button.
 */
#include "economy/OnlineTimer.h"

#include "data/Data.h"
#include "gui/Gui.h"
#include "platform/Platform.h"
#include "ui/Ui.h"

namespace game {
namespace {

struct State {
    // Tells a clock nobody has used yet from one whose ready time is 0.
    bool started = false;
    int readyAtSec = 0;
    gui::ObjectRef lastButton;
    double lastRefreshSec = 0;
};

State& TimerState() {
    static State state;
    return state;
}

int NowSec() {
    return static_cast<int>(platform::Time::frameTime());
}

int ReadyAt() {
    State& s = TimerState();
    if (!s.started) {
        s.started = true;
        s.readyAtSec = NowSec() + OnlineTimer::kPeriodSec;
    }
    return s.readyAtSec;
}

}  // namespace

void OnlineTimer::Start() {
    ReadyAt();
}

int OnlineTimer::Remaining() {
    return ReadyAt() - NowSec();
}

std::string OnlineTimer::RemainingText() {
    return TextUtil::FormatTime(Remaining());
}

// Counts from now, not from the old ready time: claimed at second 700, the next reward is ready at
// 1300.
void OnlineTimer::Restart() {
    State& s = TimerState();
    s.started = true;
    s.readyAtSec = NowSec() + kPeriodSec;
}

void OnlineTimer::UpdateButton(gui::GButton* button, gui::Controller* controller) {
    if (!button) return;
    State& s = TimerState();
    const double now = platform::Time::frameTime();
    // Throttles only the button drawn last; a different button is drawn at once and takes over the
    // throttle.
    if (s.lastButton.get() == button && now - s.lastRefreshSec < kButtonRefreshSec) return;
    s.lastButton = button->ref();
    s.lastRefreshSec = now;
    const bool ready = IsReady();
    if (ready)
        MText([button](const std::string& t) { button->SetTitle(t); }, "领取");
    else
        button->SetTitle(RemainingText());
    if (controller) controller->SetSelectedIndex(ready ? 1 : 0);
}

void OnlineTimer::ResetForTests() {
    TimerState() = State{};
}

}  // namespace game
