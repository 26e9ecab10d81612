/*
 * Steps a value through delay, repeated runs and easing, and writes it to a property of a UI
 * object. The setters configure a tween whose ends Init has stored; Step then advances the clock,
 * computes the value, calls Apply and fires the callbacks. A natural end and Kill(true) both go
 * through CompleteNow, so they finish the same way. Once killed_ or ended_ is set, Step does
 * nothing until Reset clears the tweener for its next use and raises serial_, which cuts off older
 * handles.
 */
#include "gui/anim/GTweener.h"

#include <cmath>

#include "gui/scene/GObject.h"
#include "gui/widgets/GProgressBar.h"

namespace gui {

GTweener* TweenHandle::get() const {
    // A handle made at serial 4 yields null once Reset has moved the same tweener to serial 5. The
    // tweener is read to find this out, so its memory must outlive the handle.
    if (!tweener_ || tweener_->serial_ != serial_ || tweener_->killed_ || tweener_->ended_) return nullptr;
    return tweener_;
}

void TweenHandle::Kill(bool complete) const {
    if (GTweener* t = get()) t->Kill(complete);
}

GTweener& GTweener::SetDelay(float sec) {
    delaySec_ = std::max(0.0f, sec);
    return *this;
}
GTweener& GTweener::SetDuration(float sec) {
    durationSec_ = std::max(0.0f, sec);
    return *this;
}
GTweener& GTweener::SetEase(EaseType ease) {
    ease_ = ease;
    return *this;
}
GTweener& GTweener::SetRepeat(int repeat, bool yoyo) {
    repeat_ = repeat < -1 ? -1 : repeat;
    yoyo_ = yoyo;
    return *this;
}
GTweener& GTweener::SetTarget(GObject* target, TweenPropType prop) {
    target_ = target ? target->ref() : ObjectRef{};
    // Kept apart from target_ so that Step can tell a target that died from one that was never
    // given.
    hasTarget_ = target != nullptr;
    prop_ = prop;
    if (target) target->MarkTweened();
    return *this;
}
GTweener& GTweener::SetPaused(bool paused) {
    paused_ = paused;
    return *this;
}
GTweener& GTweener::OnStart(Callback cb) {
    onStart_ = std::move(cb);
    return *this;
}
GTweener& GTweener::OnUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}
GTweener& GTweener::OnComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}
GTweener& GTweener::OnComplete(std::function<void()> cb) {
    onComplete_ = [f = std::move(cb)](GTweener&) {
        // The wrapper itself always counts as set, so an empty inner function has to be caught
        // here.
        if (f) f();
    };
    return *this;
}

// Leaves the clock, flags and callbacks as they are, so a reused tweener needs Reset first.
void GTweener::Init(const TweenValue& start, const TweenValue& end, float durationSec) {
    start_ = start;
    end_ = end;
    value_ = start;
    delta_ = {};
    durationSec_ = std::max(0.0f, durationSec);
}

void GTweener::Reset() {
    start_ = end_ = value_ = delta_ = {};
    durationSec_ = delaySec_ = elapsedSec_ = normalized_ = 0;
    repeat_ = 0;
    yoyo_ = false;
    ease_ = EaseType::QuadOut;
    target_ = {};
    prop_ = TweenPropType::None;
    hasTarget_ = started_ = paused_ = killed_ = false;
    ended_ = 0;
    ++serial_;
    onStart_ = onUpdate_ = onComplete_ = nullptr;
}

void GTweener::Kill(bool complete) {
    if (killed_ || ended_) return;
    if (complete) {
        CompleteNow();
        return;
    }
    killed_ = true;
}

void GTweener::CompleteNow() {
    // The end of the last run: a yoyo with an odd number of runs ends where it started.
    const bool backwards = yoyo_ && repeat_ > 0 && repeat_ % 2 == 1;
    const TweenValue last = value_;
    // With yoyo, repeat 1 means two runs, the second backwards, so the value lands on start_;
    // repeat 2 lands on end_.
    value_ = backwards ? start_ : end_;
    delta_ = {value_.x - last.x, value_.y - last.y, value_.z - last.z, value_.w - last.w};
    normalized_ = 1;
    // Set before the callbacks, so a Kill made inside one returns early instead of completing a
    // second time.
    ended_ = 1;
    Apply();
    if (onUpdate_) onUpdate_(*this);
    if (onComplete_) onComplete_(*this);
}

void GTweener::Apply() {
    if (!hasTarget_ || prop_ == TweenPropType::None) return;
    GObject* t = target_.get();
    if (!t) return;
    const TweenValue& v = value_;
    switch (prop_) {
        case TweenPropType::X:
            t->SetX(v.x);
            break;
        case TweenPropType::Y:
            t->SetY(v.x);
            break;
        case TweenPropType::XY:
            t->SetXY(v.x, v.y);
            break;
        case TweenPropType::Width:
            // The other dimension is read afresh on each step, so separate Width and Height tweens
            // can share one object.
            t->SetSize(v.x, t->height());
            break;
        case TweenPropType::Height:
            t->SetSize(t->width(), v.x);
            break;
        case TweenPropType::Size:
            t->SetSize(v.x, v.y);
            break;
        case TweenPropType::ScaleX:
            t->SetScale(v.x, t->scaleY());
            break;
        case TweenPropType::ScaleY:
            t->SetScale(t->scaleX(), v.x);
            break;
        case TweenPropType::Scale:
            t->SetScale(v.x, v.y);
            break;
        case TweenPropType::Rotation:
            t->SetRotation(v.x);
            break;
        case TweenPropType::Alpha:
            t->SetAlpha(v.x);
            break;
        case TweenPropType::Progress:
            if (auto* bar = dynamic_cast<GProgressBar*>(t)) bar->UpdateDisplay(v.x);
            break;
        case TweenPropType::None:
            break;
    }
}

float GTweener::Step(float dtSec) {
    if (killed_ || ended_) return 0;
    if (hasTarget_ && !target_.alive()) {
        killed_ = true;  // the target is gone: nothing fires
        return 0;
    }
    if (paused_) return 0;
    // The delay runs on this clock too, so the pause check above freezes both.
    elapsedSec_ += dtSec;
    if (elapsedSec_ < delaySec_) return 0;
    if (!started_) {
        started_ = true;
        if (onStart_) onStart_(*this);
        // OnStart may have killed or completed this tween.
        if (killed_ || ended_) return 0;
    }
    const float active = elapsedSec_ - delaySec_;
    // Must come before the divisions by the duration below. A forever tween with zero duration
    // also completes here.
    if (durationSec_ <= 0) {
        CompleteNow();
        return active;
    }
    const float total = repeat_ < 0 ? INFINITY : durationSec_ * static_cast<float>(repeat_ + 1);
    if (active >= total) {
        CompleteNow();
        // Delay 0.5, duration 1, no repeat, clock at 1.7: active is 1.2, so 0.2 is left over.
        return active - total;
    }
    float cycleTime = std::fmod(active, durationSec_);
    const int cycle = static_cast<int>(active / durationSec_);
    float t = cycleTime / durationSec_;
    // Duration 2, active 2.5: this is cycle 1 with t 0.25, which yoyo turns into 0.75.
    if (yoyo_ && cycle % 2 == 1) t = 1 - t;
    normalized_ = t;
    const float eased = EaseManager::Evaluate(ease_, t);
    const TweenValue last = value_;
    value_ = TweenValue::Lerp(start_, end_, eased);
    delta_ = {value_.x - last.x, value_.y - last.y, value_.z - last.z, value_.w - last.w};
    Apply();
    if (onUpdate_) onUpdate_(*this);
    return 0;
}

}  // namespace gui
