#include "dice/DiceTopBar.h"

#include "core/Core.h"
#include "dice/DiceRunState.h"
#include "economy/OnlineTimer.h"

namespace game {

DiceTopBar::DiceTopBar(gui::GComponent& view) {
    best_ = view.GetChildAs<gui::GProgressBar>("_Best");
    score_ = view.GetChildAs<gui::GProgressBar>("_Score");
    if (auto* pause = view.GetChildAs<gui::GButton>("_Pause"))
        pause->onClick().Add([] { MsgSender::SendNil(MsgID::Pause); });
    gift_ = view.GetChildAs<gui::GButton>("_Gift");
    if (gift_)
        gift_->onClick().Add([] {
            if (OnlineTimer::IsReady()) MsgSender::SendNil(MsgID::OpenOnlineWnd);
        });
}

void DiceTopBar::OnUpdate() {
    if (gift_) OnlineTimer::UpdateButton(gift_.get(), gift_->GetController("_Mode"));
}

void DiceTopBar::Refresh() {
    if (best_) {
        best_->SetMax(1);
        best_->SetValue(static_cast<float>(DiceRunState::Best()));
    }
    // A new run starts at its score at once: the number never counts down from the last run's.
    if (score_) {
        score_->SetMax(1);
        if (DiceRunState::Score() < score_->value())
            score_->SetValue(static_cast<float>(DiceRunState::Score()));
    }
    TweenScore();
}

void DiceTopBar::TweenScore() {
    if (best_ && best_->value() != DiceRunState::Best())
        best_->SetValue(static_cast<float>(DiceRunState::Best()));
    if (score_) score_->TweenValue(static_cast<float>(DiceRunState::Score()), 1.0f);
}

}  // namespace game
