/*
 * Shows the merged-dice count on a progress bar and trades a full meter for a tool. Refresh
 * redraws only when the count differs from the one last shown; a tap below 100 just plays a sound.
 */
#include "dice/DiceBombBar.h"

#include <algorithm>

#include "core/Core.h"
#include "dice/DiceMainWindow.h"
#include "dice/DiceRunState.h"

namespace game {

DiceBombBar::DiceBombBar(DiceMainWindow& window, gui::GProgressBar* bar) : window_(window), bar_(bar) {
    if (bar) bar->SetMax(kFull);
}

void DiceBombBar::Refresh() {
    const int m = DiceRunState::MergedCount;
    // The shown count starts at -1, so the first call draws even when the count is 0.
    if (m == shown_) return;
    shown_ = std::min(m, kFull);
    if (!bar_) return;
    if (auto* mode = bar_->GetController("_Mode")) mode->SetSelectedIndex(m >= kFull ? 1 : 0);
    bar_->TweenValue(static_cast<float>(shown_), 0.3f);
}

void DiceBombBar::ResetDisplay() {
    shown_ = std::min(DiceRunState::MergedCount, kFull);
    if (!bar_) return;
    if (auto* mode = bar_->GetController("_Mode")) mode->SetSelectedIndex(0);
    bar_->TweenValue(0, 1.0f);
}

void DiceBombBar::OnClick() {
    if (DiceRunState::MergedCount < kFull) {
        MsgSender::PlayClipSound("骰子-骰子放回原点");
        return;
    }
    MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::Daily_Tools, 1, true);
    window_.SetTool(1);
    // Zeroed before Refresh, which then sees a changed count and empties the bar.
    DiceRunState::MergedCount = 0;
    Refresh();
}

}  // namespace game
