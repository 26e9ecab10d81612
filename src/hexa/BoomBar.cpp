/*
 * Charges a bomb meter from merges up to 100 and, when a full meter is pressed, empties it and
 * arms a bomb for the tray. UnlockCheck turns the meter on once Best() passes 7999, stores that in
 * the player prefs and grants one full charge. value_ holds the count; the bar and its "_Mode"
 * page only mirror it.
 */
#include "hexa/BoomBar.h"

#include "core/MsgSender.h"
#include "data/PlayerPrefsMgr.h"
#include "hexa/BlockGenerator.h"
#include "hexa/HexaRunState.h"
#include "hexa/HexaSchedule.h"
#include "hexa/HexaTutorial.h"

namespace game {

BoomBar::BoomBar(gui::GProgressBar* bar, gui::GObject* wenhao,
                 std::function<void(std::function<void()>)> flyOut)
    : bar_(bar), wenhao_(wenhao), flyOut_(std::move(flyOut)) {
    enabled_ = PlayerPrefsMgr::GetInt("HEXA_BOOM_STATUS3", 0) > 0;
    if (gui::GProgressBar* b = bar_.get()) {
        b->SetMax(kMax);
        b->SetValue(0);
        b->SetVisible(enabled_);
        const gui::Vec2 c = b->RootCenter();
        flightStart_ = {c.x, c.y};
        b->onClick().Add([this] { Press(); });
    }
}

void BoomBar::SetMode(int page) {
    if (gui::GProgressBar* b = bar_.get())
        if (gui::Controller* c = b->FindController("_Mode")) c->SetSelectedIndex(page);
}

void BoomBar::SetGuide(int page) {
    if (gui::GProgressBar* b = bar_.get())
        if (gui::Controller* c = b->FindController("_Guide")) c->SetSelectedIndex(page);
}

void BoomBar::Fill(int n, float tweenSec) {
    if (!enabled_) return;
    const int before = value_;
    value_ += n;
    // value_ may pass kMax while the bar stops there: 95 plus 10 stores 105 and shows 100.
    // Comparing the count before and after plays the sound on the crossing only, not on later
    // fills.
    if (before < kMax && value_ >= kMax) MsgSender::PlayClipSound("炸弹合成");
    if (gui::GProgressBar* b = bar_.get())
        b->TweenValue(static_cast<float>(value_ > kMax ? kMax : value_), tweenSec);
    SetMode(value_ >= kMax ? 1 : 0);
}

void BoomBar::UnlockCheck() {
    if (enabled_ || BlockGenerator::TutorialActive || HexaRunState::Best() <= kUnlockBest) return;
    if (gui::GProgressBar* b = bar_.get()) {
        if (b->parent()) b->parent()->BringChildToFront(b);
        b->SetVisible(true);
    }
    if (gui::GObject* w = wenhao_.get()) w->SetVisible(false);
    // Fill returns at once while enabled_ is false, so the flag has to be set first.
    enabled_ = true;
    PlayerPrefsMgr::SetInt("HEXA_BOOM_STATUS3", 1);
    Fill(kMax, 1.0f);
    UiRef<gui::GProgressBar> bar = bar_;
    gui::Timers::inst().CallLater(
        1.0f,
        [this, bar] {
            if (bar) SetGuide(1);
        },
        bar_.get());
}

void BoomBar::Reset() {
    value_ = 0;
    if (gui::GProgressBar* b = bar_.get()) {
        b->TweenValue(0, 0.2f);
        b->SetVisible(HexaRunState::Best() > kUnlockBest);
    }
    // For whole numbers this is the exact opposite of the test on the bar: at 7999 only this
    // widget shows, at 8000 only the bar.
    if (gui::GObject* w = wenhao_.get()) w->SetVisible(HexaRunState::Best() < kUnlockBest + 1);
    SetMode(0);
    SetGuide(0);
}

void BoomBar::Press() {
    // enabled_ needs no test here: Fill ignores a locked meter, so value_ cannot reach kMax before
    // the unlock.
    if (value_ < kMax || BlockGenerator::InputLocked || BlockGenerator::TutorialActive) return;
    SetMode(0);
    SetGuide(0);
    // Emptied before the tray piece flies out, so a second press during the flight is refused.
    value_ = 0;
    if (gui::GProgressBar* b = bar_.get()) b->TweenValue(0, 0.5f);
    auto arm = [] {
        BlockGenerator::ArmBomb();
        MsgSender::SendNil(MsgID::HexaNewBlock);
    };
    if (flyOut_)
        flyOut_([arm] { HexaSchedule::After(0.2f, arm); });
    else
        arm();
    if (PlayerPrefsMgr::GetInt("HEXA_ONCE_BOOM", 0) == 0) {
        HexaTutorial::ShowHint(5);
        PlayerPrefsMgr::SetInt("HEXA_ONCE_BOOM", 1);
    }
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::USE_BOM, 1, true);
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_Tools, 1, true);
}

}  // namespace game
