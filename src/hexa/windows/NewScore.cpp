/*
 * Shows a record score and rewrites the text only when the value returned by the virtual Record
 * changes, so the daily variant just swaps the source and the description.
 */
#include "hexa/windows/NewScore.h"

#include "hexa/HexaRunState.h"
#include "ui/widgets/TextUtil.h"

namespace game {

bool NewScore::OnOpen() {
    TextUtil::PlayLevelUpCelebration();
    CloseOnClick();
    Later(kAutoCloseSec, [this] { Close(); });
    Fill();
    return HexaWindow::OnOpen();
}

void NewScore::OnUpdate(int) {
    const int record = Record();
    if (record == shown_ || !IsAlive()) return;
    shown_ = record;
    Raw("_Card/_Score", std::to_string(record));
}

void NewScore::Fill() {
    Text("_Card/_Title", "恭喜！");
    Text("_Card/_DescLab", DescKey());
    // Forgets the last value so that the next update writes the score again.
    shown_ = -1;
    OnUpdate(0);
}

int NewScore::Record() const {
    return HexaRunState::Best();
}

int NewScoreToday::Record() const {
    return HexaRunState::TodayBest();
}

}  // namespace game
