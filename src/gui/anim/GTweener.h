#pragma once
// One running tween: a value from start to end over a duration, with easing, delay, repeat and
// yoyo, optionally applied to a property of a UI object held by handle.
//
// What fires when: OnStart once when the delay has passed; OnUpdate after every step that changed
// the value; OnComplete once after the final value was applied. Kill(false) stops at once and fires
// nothing more; Kill(true) applies the end value and fires OnUpdate and OnComplete. A tween whose
// target is destroyed is killed silently. A finished tween is recycled: keep a TweenHandle, not the
// reference, to reach it later.
#include <cstdint>
#include <functional>

#include "gui/anim/EaseType.h"
#include "gui/anim/TweenValue.h"
#include "gui/scene/ObjectRef.h"

namespace gui {

enum class TweenPropType {
    None,
    X,
    Y,
    XY,
    Width,
    Height,
    Size,
    ScaleX,
    ScaleY,
    Scale,
    Rotation,
    Alpha,
    Progress
};

class GTweener;

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(GTweener* tweener, uint32_t serial) : tweener_(tweener), serial_(serial) {}
    GTweener* get() const;  // null once the tween has finished or was killed
    void Kill(bool complete = false) const;
    bool running() const { return get() != nullptr; }

  private:
    GTweener* tweener_ = nullptr;
    uint32_t serial_ = 0;
};

class GTweener {
  public:
    using Callback = std::function<void(GTweener&)>;

    GTweener& SetDelay(float sec);
    GTweener& SetDuration(float sec);
    GTweener& SetEase(EaseType ease);
    // repeat: extra runs after the first (-1 = forever); yoyo runs every other one backwards.
    GTweener& SetRepeat(int repeat, bool yoyo = false);
    GTweener& SetTarget(GObject* target, TweenPropType prop = TweenPropType::None);
    GTweener& SetPaused(bool paused);
    GTweener& OnStart(Callback cb);
    GTweener& OnUpdate(Callback cb);
    GTweener& OnComplete(Callback cb);
    GTweener& OnComplete(std::function<void()> cb);
    void Kill(bool complete = false);

    const TweenValue& startValue() const { return start_; }
    const TweenValue& endValue() const { return end_; }
    const TweenValue& value() const { return value_; }
    TweenValue deltaValue() const { return delta_; }
    float duration() const { return durationSec_; }
    float delay() const { return delaySec_; }
    float normalizedTime() const { return normalized_; }
    bool completed() const { return ended_ != 0; }
    bool killed() const { return killed_; }
    GObject* target() const { return target_.get(); }
    TweenPropType propType() const { return prop_; }
    TweenHandle handle() { return TweenHandle(this, serial_); }
    uint32_t serial() const { return serial_; }

    // Advances the tween; returns the part of dtSec left over after it finished (0 while running).
    float Step(float dtSec);

  private:
    friend class GTween;
    friend class TweenHandle;
    void Init(const TweenValue& start, const TweenValue& end, float durationSec);
    void Reset();
    void Apply();
    void CompleteNow();

    TweenValue start_, end_, value_, delta_;
    float durationSec_ = 0, delaySec_ = 0, elapsedSec_ = 0, normalized_ = 0;
    int repeat_ = 0;
    bool yoyo_ = false;
    EaseType ease_ = EaseType::QuadOut;
    ObjectRef target_;
    TweenPropType prop_ = TweenPropType::None;
    bool hasTarget_ = false;
    bool started_ = false;
    bool paused_ = false;
    bool killed_ = false;
    int ended_ = 0;
    uint32_t serial_ = 0;
    Callback onStart_, onUpdate_, onComplete_;
};

}  // namespace gui
