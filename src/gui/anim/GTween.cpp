/*
 * Creates, finds, kills and advances tweens that come from a reusable stock. A new tweener waits
 * in `added` until Update moves it to `active`, steps it there and, once it is killed or
 * completed, sweeps it into `free` for the next request. Callbacks may start tweens while the
 * lists are being walked, which is why new ones go to a list of their own and the loops use
 * indexes.
 */
#include "gui/anim/GTween.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace gui {
namespace {
struct TweenRunner {
    std::vector<std::unique_ptr<GTweener>> all;  // owns every tweener ever made
    std::vector<GTweener*> free;
    std::vector<GTweener*> active;
    std::vector<GTweener*> added;  // created since the last update began
    bool updating = false;
};
TweenRunner& Runner() {
    static TweenRunner* runner = new TweenRunner();
    return *runner;
}

GTweener* Take() {
    TweenRunner& r = Runner();
    GTweener* t;
    if (r.free.empty()) {
        r.all.push_back(std::make_unique<GTweener>());
        t = r.all.back().get();
        // Room for the full stock in both lists, so that the push_backs elsewhere need no further
        // allocation.
        r.active.reserve(r.all.size());
        r.added.reserve(r.all.size());
    } else {
        t = r.free.back();
        r.free.pop_back();
    }
    r.added.push_back(t);
    return t;
}

bool Matches(GTweener* t, const GObject* target, TweenPropType prop) {
    // A null target matches nothing, so tweens without a target are not found or killed through
    // one. TweenPropType::None stands for whatever property the tween drives.
    return !t->killed() && !t->completed() && t->target() == target && target &&
           (prop == TweenPropType::None || t->propType() == prop);
}
}  // namespace

GTweener& GTween::Fresh() {
    GTweener* t = Take();
    t->Reset();  // bumps the serial so handles to its previous use stop resolving
    return *t;
}

GTweener& GTween::To(float start, float end, float durationSec) {
    GTweener& t = Fresh();
    t.Init(TweenValue::Of(start), TweenValue::Of(end), durationSec);
    return t;
}

GTweener& GTween::To(Vec2 start, Vec2 end, float durationSec) {
    GTweener& t = Fresh();
    t.Init(TweenValue::Of(start), TweenValue::Of(end), durationSec);
    return t;
}

GTweener& GTween::To(Color start, Color end, float durationSec) {
    GTweener& t = Fresh();
    t.Init(TweenValue::Of(start), TweenValue::Of(end), durationSec);
    t.SetEase(EaseType::Linear);
    return t;
}

GTweener& GTween::DelayedCall(float delaySec) {
    GTweener& t = Fresh();
    // Zero duration and empty values leave just the delay to wait for; the caller hangs its action
    // on the returned tweener.
    t.Init({}, {}, 0);
    t.SetDelay(delaySec);
    return t;
}

GTweener* GTween::GetTween(const GObject* target, TweenPropType prop) {
    TweenRunner& r = Runner();
    for (auto* list : {&r.active, &r.added}) {
        for (GTweener* t : *list) {
            if (Matches(t, target, prop)) return t;
        }
    }
    return nullptr;
}

bool GTween::IsTweening(const GObject* target, TweenPropType prop) {
    return GetTween(target, prop) != nullptr;
}

void GTween::Kill(const GObject* target, bool complete) {
    Kill(target, TweenPropType::None, complete);
}

void GTween::Kill(const GObject* target, TweenPropType prop, bool complete) {
    TweenRunner& r = Runner();
    // Index loops: a completion callback may start new tweens (appended to `added`).
    for (size_t i = 0; i < r.active.size(); ++i) {
        if (Matches(r.active[i], target, prop)) r.active[i]->Kill(complete);
    }
    // The size is read again in each round, so a matching tween that a completion callback has
    // just started is killed as well.
    for (size_t i = 0; i < r.added.size(); ++i) {
        if (Matches(r.added[i], target, prop)) r.added[i]->Kill(complete);
    }
}

void GTween::KillAll() {
    TweenRunner& r = Runner();
    for (GTweener* t : r.active) t->Kill(false);
    for (GTweener* t : r.added) t->Kill(false);
}

void GTween::Update(float dtSec) {
    TweenRunner& r = Runner();
    // A callback that calls Update again returns here, which keeps the lists from being stepped
    // and swept in the middle of the outer pass.
    if (r.updating) return;
    r.updating = true;
    for (GTweener* t : r.added) r.active.push_back(t);
    r.added.clear();
    // Fixed before the loop: chained tweens appended to `active` below get their step there and
    // must not get a second one from this loop.
    const size_t count = r.active.size();
    for (size_t i = 0; i < count; ++i) {
        GTweener* t = r.active[i];
        const size_t before = r.added.size();
        const float leftover = t->Step(dtSec);
        // With 0.01 s left and a step of 0.03 s, the follower starts with the remaining 0.02 s, so
        // a chain does not lose time at its joints. Tweens started by a callback of an unfinished
        // tween stay in `added` until the next update.
        if (t->completed() && r.added.size() > before) {
            // Chained tweens from the completion callback continue with the time this one left over.
            for (size_t k = before; k < r.added.size(); ++k) {
                GTweener* next = r.added[k];
                r.active.push_back(next);
                next->Step(leftover);
            }
            r.added.erase(r.added.begin() + static_cast<std::ptrdiff_t>(before), r.added.end());
        }
    }
    // Sweep finished ones (in `active` after `count` too: chained tweens that finished at once).
    auto done = [&r](GTweener* t) {
        // The test also hands the tweener over to `free`; remove_if applies it exactly once per
        // element, so none is listed there twice.
        if (!t->killed() && !t->completed()) return false;
        r.free.push_back(t);
        return true;
    };
    for (GTweener* t : r.active) {
        if (t->killed() || t->completed()) {
            // Drop captured state now rather than at reuse.
            t->OnStart(nullptr).OnUpdate(GTweener::Callback{}).OnComplete(GTweener::Callback{});
        }
    }
    r.active.erase(std::remove_if(r.active.begin(), r.active.end(), done), r.active.end());
    r.updating = false;
}

// Counts waiting tweens too, and killed ones until the next Update sweeps them out.
int GTween::runningTweens() {
    TweenRunner& r = Runner();
    return static_cast<int>(r.active.size() + r.added.size());
}

}  // namespace gui
