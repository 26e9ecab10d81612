#include "dice/DiceTopBar.h"

#include <algorithm>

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
    FollowScore();
}

void DiceTopBar::FollowScore() {
    if (!followScore_) return;
    if (!best_ || !score_) {
        followScore_ = false;
        return;
    }
    const float best = static_cast<float>(DiceRunState::Best());
    const float shown = std::min(best, std::max(best_->shownValue(), score_->shownValue()));
    best_->SetValue(shown);
    if (shown >= best) followScore_ = false;
}

void DiceTopBar::Refresh() {
    followScore_ = false;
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
    // A best this run sets is shown as the score counting up reaches it, not ahead of the score.
    const int best = DiceRunState::Best();
    if (best_ && best_->value() != best) {
        if (score_ && best == DiceRunState::Score() && best > best_->value())
            followScore_ = true;
        else
            best_->SetValue(static_cast<float>(best));
    }
    if (score_) score_->TweenValue(static_cast<float>(DiceRunState::Score()), 1.0f);
}

}  // namespace game
