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

void NewScore::Fill() {
    Text("_Card/_Title", "恭喜！");
    Text("_Card/_DescLab", "最高分");
    Raw("_Card/_Score", std::to_string(HexaRunState::Best()));
}

void NewScoreToday::Fill() {
    Text("_Card/_Title", "恭喜！");
    Text("_Card/_DescLab", "今日最高分");
    Raw("_Card/_Score", std::to_string(HexaRunState::TodayBest()));
}

}  // namespace game
