#pragma once
// Tween factory and runner. Tweens come from a pool; starting and finishing them allocates nothing
// once the pool is warm. Tweens created during an update start stepping in the next update, except
// those created by a completion callback, which are stepped with the finished tween's leftover time
// so that chained steps start on time.
#include "gui/anim/GTweener.h"
#include "gui/render/Types.h"
#include "gui/scene/Vec2.h"

namespace gui {

class GTween {
  public:
    static GTweener& To(float start, float end, float durationSec);
    static GTweener& To(Vec2 start, Vec2 end, float durationSec);
    static GTweener& To(Color start, Color end, float durationSec);
    // A tween that only waits and then completes (use OnComplete).
    static GTweener& DelayedCall(float delaySec);

    static bool IsTweening(const GObject* target, TweenPropType prop = TweenPropType::None);
    static GTweener* GetTween(const GObject* target, TweenPropType prop = TweenPropType::None);
    static void Kill(const GObject* target, bool complete = false);
    static void Kill(const GObject* target, TweenPropType prop, bool complete);
    static void KillAll();

    static void Update(float dtSec);
    static int runningTweens();  // debug counter: tweens not yet finished or swept

  private:
    static GTweener& Fresh();
};

}  // namespace gui
