/*
 * Draws the daily challenge from one number, today's step count, which Refresh asks for over the
 * bus. Refresh sets the step and milestone pages, blocks input for a moment, and then lets
 * CheckMilestone open the reward that belongs to that count. OnUpdate separately keeps the time to
 * midnight on the start button.
 */
#include "economy/ChallengeWnd.h"

#include <cmath>

#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/ChallengeMgr.h"
#include "economy/EconomyParts.h"

namespace game {
namespace {

// A missing part, or one without a "_Status" controller, is skipped, since dynamic_cast turns null
// into null.
void SetStatus(gui::GObject* object, int page) {
    auto* component = dynamic_cast<gui::GComponent*>(object);
    if (gui::Controller* status = component ? component->FindController("_Status") : nullptr)
        status->SetSelectedIndex(page);
}

}  // namespace

ChallengeWnd::~ChallengeWnd() {
    // The pending callback captures this, so it must not outlive the window.
    if (pause_) gui::Timers::inst().Remove(pause_);
}

bool ChallengeWnd::OnOpen() {
    tickedMs_ = 0;
    gui::GComponent* view = GetView();
    economy::OnClick(economy::Part<gui::GObject>(view, "_Start"),
                     [] { MsgSender::ShowInterstitial([](bool) {}); });
    Refresh();
    backKey_.Bind(*this);
    return WindowBase::OnOpen();
}

void ChallengeWnd::Refresh() {
    gui::GComponent* view = GetView();
    if (!view) return;
    IMessageResult* answer = MsgSender::SendNil(MsgID::ChallengeNum);
    const int n = answer ? answer->AsInt() : 0;
    // Page 1 is a finished step, 2 the current one, 0 one still ahead. With n = 2, items 0 and 1
    // get page 1, item 2 gets page 2, items 3 and 4 get page 0.
    for (int i = 0; i < kSteps; ++i)
        SetStatus(economy::Find(view, "_Item" + std::to_string(i)), i == n ? 2 : (i < n ? 1 : 0));
    SetStatus(economy::Find(view, "_ItemA"), n < 2 ? 3 : 4);
    SetStatus(economy::Find(view, "_ItemB"), n < 4 ? 3 : 4);
    if (gui::Controller* status = view->FindController("_Status")) status->SetSelectedIndex(n > 4 ? 1 : 0);
    if (gui::GObject* start = economy::Find(view, "_Start")) {
        start->SetEnabled(n < kSteps);
        // Once every step is done the window says to come back later instead.
        start->SetVisible(n < kSteps);
    }
    if (gui::GObject* later = economy::Find(view, "_Lab")) later->SetVisible(n >= kSteps);
    // A moment without input, so a finished step is seen before its milestone opens.
    view->SetTouchable(false);
    // A second Refresh within the pause replaces the first timer, so one callback runs, with the
    // newer count.
    if (pause_) gui::Timers::inst().Remove(pause_);
    UiRef<gui::GComponent> ref = view;
    pause_ = gui::Timers::inst().CallLater(
        kInputPauseSec,
        [this, ref, n] {
            pause_ = 0;
            if (gui::GComponent* v = ref.get()) v->SetTouchable(true);
            CheckMilestone(n);
        },
        view);
}

void ChallengeWnd::CheckMilestone(int n) {
    if (n != 2 && n != 4 && n != 5) return;
    // The key holds both day and step, so the three milestones are remembered separately and
    // become open again the next day.
    const std::string key = ChallengeMgr::RewardKey(n);
    if (PlayerPrefsMgr::GetInt(key, 0) == 1) return;
    if (n == 2)
        MsgSender::SendInt2Cb(MsgID::OpenLibaoWnd, 4, 2, [] {});
    else if (n == 4)
        MsgSender::SendInt2Cb(MsgID::OpenLibaoWnd, 3, 2, [] {});
    else
        MsgSender::SendInt2Cb(MsgID::OpenChestWnd, 150, 22, [] {});
    PlayerPrefsMgr::SetInt(key, 1);
}

void ChallengeWnd::OnUpdate(int elapsedMs) {
    // The clock text waits until 500 ms of updates have added up since OnOpen; the update that
    // reaches the limit still returns without writing.
    if (tickedMs_ < kClockStartMs) {
        tickedMs_ += elapsedMs;
        return;
    }
    auto* start = dynamic_cast<gui::GComponent*>(economy::Find(GetView(), "_Start"));
    gui::GObject* time = start ? start->FindChild("time") : nullptr;
    if (!time) return;
    const double left = TimeUtil::NextMidnightSeconds() - TimeUtil::NowSeconds();
    time->SetText(TextUtil::FormatTime(static_cast<int>(left)));
}

void ChallengeWnd::RefreshTexts() {
    SetTitle("今日");
    gui::GComponent* view = GetView();
    if (gui::GObject* start = economy::Find(view, "_Start")) MText(*start, "开始");
    if (gui::GObject* later = economy::Find(view, "_Lab")) MText(*later, "稍后回来");
}

}  // namespace game
