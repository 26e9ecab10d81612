/*
 * Counts claimed tasks by calendar month in the player prefs and opens three chests as the count
 * reaches their thresholds. The static methods keep no state of their own: keys are built from the
 * current month at each call, so a change of month switches to another set of counters at once.
 * The object only binds the view and redraws it from those values, and a click on a box runs Open
 * and then Refresh.
 */
#include "economy/TaskProgressBoxes.h"

#include <cmath>
#include <ctime>

#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "economy/EconomyParts.h"

namespace game {

std::string TaskProgressBoxes::Prefix() {
    // The clock's seconds are on the local scale, so reading them as UTC gives the local calendar.
    const auto seconds = static_cast<std::time_t>(std::floor(TimeUtil::NowSeconds()));
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    // tm_mon counts from 0, so March (2) gives "PROGRESS_3_".
    return "PROGRESS_" + std::to_string(fields.tm_mon + 1) + "_";
}

int TaskProgressBoxes::ClaimCount() {
    // The count ends in "ABC" and the chest marks in their index, so "PROGRESS_3_ABC" can't
    // collide with "PROGRESS_3_0".
    return PlayerPrefsMgr::GetInt(Prefix() + "ABC", 0);
}

void TaskProgressBoxes::AddClaim() {
    PlayerPrefsMgr::SetInt(Prefix() + "ABC", ClaimCount() + 1);
}

bool TaskProgressBoxes::IsOpened(int chest) {
    return PlayerPrefsMgr::GetInt(Prefix() + std::to_string(chest), 0) == 1;
}

bool TaskProgressBoxes::IsReady(int chest) {
    // Guards the array access below; Open relies on it too.
    if (chest < 0 || chest >= static_cast<int>(kChests.size())) return false;
    return ClaimCount() >= kChests[static_cast<size_t>(chest)].claims && !IsOpened(chest);
}

bool TaskProgressBoxes::Open(int chest) {
    if (!IsReady(chest)) return false;
    // Marked before the reward is sent, so a second Open fails on IsReady.
    PlayerPrefsMgr::SetInt(Prefix() + std::to_string(chest), 1, true);
    const int coins = kChests[static_cast<size_t>(chest)].coins;
    // The reward window pays (the coins, or more after its video); paying here as well would pay twice.
    if (!MsgSender::SendInt2Cb(MsgID::OpenTaskReward, chest, coins, [] {})) MsgSender::InCome(coins);
    return true;
}

TaskProgressBoxes::TaskProgressBoxes(gui::GComponent* view) {
    auto* panel = economy::Part<gui::GComponent>(view, "_Panel");
    auto* progress = economy::Part<gui::GComponent>(panel, "_TaskProgress");
    if (!progress) return;
    bar_ = progress->GetChildAs<gui::GProgressBar>("_Bar");
    if (gui::GProgressBar* bar = bar_.get()) bar->SetMax(kBarMax);
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = progress->GetChildAs<gui::GButton>("_Box" + std::to_string(i));
        gui::GButton* box = boxes_[i].get();
        if (!box) continue;
        box->SetTitle(std::to_string(kChests[i].claims));
        const int chest = static_cast<int>(i);
        box->onClick().Add([this, chest] {
            if (Open(chest)) Refresh();
        });
    }
    Refresh();
}

void TaskProgressBoxes::Refresh() {
    if (gui::GProgressBar* bar = bar_.get()) bar->TweenValue(static_cast<float>(ClaimCount()), kBarTweenSec);
    for (size_t i = 0; i < boxes_.size(); ++i) {
        gui::GButton* box = boxes_[i].get();
        if (!box) continue;
        const bool ready = IsReady(static_cast<int>(i));
        // An opened chest stays on the bar, greyed.
        box->SetGrayed(IsOpened(static_cast<int>(i)));
        if (gui::Controller* mode = box->FindController("_Mode")) mode->SetSelectedIndex(ready ? 1 : 0);
        gui::Transition* t0 = box->FindTransition("t0");
        if (!t0) continue;
        if (ready) {
            // The transition loops without end, so it is started only when idle; playing it at
            // each Refresh would throw it back to its start.
            if (!t0->playing()) t0->Play({}, -1, 0);
        } else {
            t0->Stop();
        }
    }
}

}  // namespace game
