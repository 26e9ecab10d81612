/*
 * Scatters orbs around the screen centre, sends them one by one to the level badge and then
 * reports the experience. FlyExp sets up the flight, and OnUpdate has to be called regularly to
 * launch the orbs. Once the last one has started, a timer of 0.5 s removes them, sends UpLv,
 * refreshes the level and opens the level-up step, whose answer runs the caller's callback.
 */
#include "hexa/ExpOrbs.h"

#include "core/AppParam.h"
#include "platform/Random.h"

namespace game {

ExpOrbs::ExpOrbs(gui::GComponent* lvBtn, std::function<void()> refreshLevel)
    : lvBtn_(lvBtn), refreshLevel_(std::move(refreshLevel)) {
    if (lvBtn) {
        const gui::Vec2 c = lvBtn->RootCenter();
        target_ = {c.x, c.y};
    }
}

ExpOrbs::~ExpOrbs() {
    RemoveOrbs();
}

void ExpOrbs::RemoveOrbs() {
    for (auto& o : orbs_)
        if (gui::GObject* v = o.get(); v && v->parent()) v->parent()->RemoveChild(v);
    orbs_.clear();
    used_.clear();
}

void ExpOrbs::FlyExp(int orbs, MsgCallback callback) {
    RemoveOrbs();
    // The offsets cover at least 7 by 7 = 49 spots, so with 49 orbs or fewer the loop below can
    // always find a free one. The limited count is also the amount sent with UpLv.
    if (orbs > kMaxOrbs) orbs = kMaxOrbs;
    if (orbs < 0) orbs = 0;
    count_ = orbs;
    callback_ = std::move(callback);
    for (int n = 0; n < orbs; ++n) {
        std::pair<int, int> at;
        do at = {platform::Random::Range(-3, 4), platform::Random::Range(-3, 4)};
        while (used_.count(at));
        used_.insert(at);
        auto made = gui::UIPackage::CreateObject("Game", "Exp");
        if (!made) continue;
        made->SetTouchable(false);
        made->SetXY(AppParam::offxy.x + 20.0f * static_cast<float>(at.first),
                    AppParam::offxy.y + 20.0f * static_cast<float>(at.second));
        orbs_.emplace_back(gui::GRoot::inst().AddChild(std::move(made)));
    }
    active_ = true;
    next_ = 0;
    acc_ = 0;
    if (orbs_.empty()) {
        // Nothing to fly: the experience is still added.
        next_ = 0;
    }
}

void ExpOrbs::OnUpdate(int elapsedMs) {
    if (!active_) return;
    acc_ += elapsedMs;
    if (acc_ < kStepMs) return;
    // The remainder is dropped, so one call launches at most one orb: with 16 ms updates an orb
    // leaves on every second call.
    acc_ = 0;
    if (next_ < static_cast<int>(orbs_.size())) {
        if (gui::GObject* orb = orbs_[static_cast<size_t>(next_)].get()) {
            UiRef<gui::GObject> ref = orb;
            UiRef<gui::GComponent> lv = lvBtn_;
            orb->TweenMove({target_.x, target_.y}, 0.5f)
                .SetEase(gui::EaseType::BackIn)
                .OnComplete([ref, lv](gui::GTweener&) {
                    if (gui::GObject* o = ref.get()) o->SetVisible(false);
                    if (gui::GComponent* b = lv.get())
                        if (gui::Transition* t = b->FindTransition("t0")) t->Play();
                    MsgSender::PlayClipSound("通用-金币");
                });
        }
        ++next_;
    }
    // With no orbs this is passed on the first full step, so the experience is still reported.
    if (next_ < static_cast<int>(orbs_.size())) return;
    active_ = false;
    const int n = count_;
    UiRef<gui::GComponent> lv = lvBtn_;
    gui::Timers::inst().CallLater(
        0.5f,
        [this, lv, n] {
            if (!lv) return;
            RemoveOrbs();
            MsgSender::SendInt(MsgID::UpLv, n);
            if (refreshLevel_) refreshLevel_();
            // The callback moves into shared storage, so copies of the handler share it and the
            // member is free for the next flight.
            auto once = std::make_shared<MsgCallback>(std::move(callback_));
            callback_ = nullptr;
            MsgSender::SendCallBackBool(MsgID::OpenLvUp, [once](bool) {
                if (*once) {
                    // Taken out before the call, so a repeated answer, even one from inside the
                    // callback, finds it empty.
                    MsgCallback cb = std::move(*once);
                    *once = nullptr;
                    cb();
                }
            });
        },
        lvBtn_.get());
}

}  // namespace game
