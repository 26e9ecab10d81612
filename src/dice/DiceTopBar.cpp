#include "dice/DiceTopBar.h"

#include "core/Core.h"
#include "dice/DiceRunState.h"

namespace game {

DiceTopBar::DiceTopBar(gui::GComponent& view) {
    best_ = view.GetChildAs<gui::GProgressBar>("_Best");
    score_ = view.GetChildAs<gui::GProgressBar>("_Score");
    if (auto* pause = view.GetChildAs<gui::GButton>("_Pause"))
        pause->onClick().Add([] { MsgSender::SendNil(MsgID::Pause); });
}

void DiceTopBar::Refresh() {
    if (best_) {
        best_->SetMax(1);
        best_->SetValue(static_cast<float>(DiceRunState::Best()));
    }
    if (score_) score_->SetMax(1);
    TweenScore();
}

void DiceTopBar::TweenScore() {
    if (best_ && best_->value() != DiceRunState::Best())
        best_->SetValue(static_cast<float>(DiceRunState::Best()));
    if (score_) score_->TweenValue(static_cast<float>(DiceRunState::Score()), 1.0f);
}

}  // namespace game
