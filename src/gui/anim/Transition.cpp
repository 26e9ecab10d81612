/*
 * Plays keyframe tracks against a run clock and loops them as often as asked. Play registers the
 * transition in a shared list and applies time 0 unless there is a delay; UpdateAll then calls
 * Advance on the list, and Advance hands each time window to ApplyAt. A run ends through Advance,
 * or early through Stop, and both unregister before the completion callback runs. Because
 * callbacks and nested transitions can change the list in mid-update, entries are nulled during
 * the walk and erased after it.
 */
#include "gui/anim/Transition.h"

#include <algorithm>

#include "gui/audio/Audio.h"
#include "gui/scene/GComponent.h"

namespace gui {
namespace {
struct Playing {
    std::vector<Transition*> list;
    bool updating = false;
};
// Allocated once and never deleted, so a Transition destroyed during program exit can still
// unregister.
Playing& PlayingList() {
    static Playing* p = new Playing();
    return *p;
}
bool IsDiscrete(TransitionProp p) {
    return p == TransitionProp::Visible || p == TransitionProp::Sound || p == TransitionProp::Transition;
}
}  // namespace

Transition::Transition(GComponent* owner, std::string name)
    : owner_(owner ? owner->ref() : ObjectRef{}), name_(std::move(name)) {}

Transition::~Transition() {
    // The shared list holds plain pointers, so this one must not stay behind.
    Unregister();
}

void Transition::AddKey(GObject* target, TransitionKey key) {
    GObject* t = target ? target : owner_.get();
    if (!t) return;
    totalSec_ = std::max(totalSec_, key.timeSec);
    for (Track& track : tracks_) {
        if (track.target.get() == t && track.prop == key.prop) {
            // Inserts after keys of equal time, so they keep the order they were added in. Two
            // keys at time 1 make a jump: the segment before runs to the first, the one after
            // starts at the second.
            auto at = std::upper_bound(track.keys.begin(), track.keys.end(), key.timeSec,
                                       [](float time, const TransitionKey& k) { return time < k.timeSec; });
            track.keys.insert(at, std::move(key));
            return;
        }
    }
    // A track is created together with its first key, so keys is never empty and ApplyAt can use
    // front() and back() freely.
    Track track{t->ref(), key.prop, {}};
    track.keys.push_back(std::move(key));
    tracks_.push_back(std::move(track));
}

void Transition::SetDefaults(int times, float delaySec) {
    defaultTimes_ = times == 0 ? 1 : times;
    defaultDelaySec_ = std::max(0.0f, delaySec);
}

void Transition::Play(std::function<void()> onComplete) {
    Play(std::move(onComplete), defaultTimes_, defaultDelaySec_);
}

void Transition::Play(std::function<void()> onComplete, int times, float delaySec) {
    // The earlier run jumps to its end values and its completion callback is dropped.
    if (playing_) Stop(true, false);
    onComplete_ = std::move(onComplete);
    // Advance treats 0 as finished, so a count of 0 becomes one run.
    timesLeft_ = times == 0 ? 1 : times;
    delayLeftSec_ = std::max(0.0f, delaySec);
    playing_ = true;
    Register();
    Restart();
    if (delayLeftSec_ <= 0) Advance(0);
}

void Transition::Restart() {
    timeSec_ = -1;  // "before time 0", so keys at 0 fire on the first advance
    for (Track& t : tracks_) t.done = false;
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    playing_ = false;
    Unregister();
    if (setToComplete) ApplyEnd();
    // Moved to a local first, so the callback can call Play again and the new onComplete_ is not
    // cleared afterwards.
    std::function<void()> cb = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallback && cb) cb();
}

void Transition::Advance(float dtSec) {
    if (!playing_) return;
    // With the owner gone the run ends without calling onComplete_.
    if (!owner_.alive()) {
        playing_ = false;
        Unregister();
        return;
    }
    if (delayLeftSec_ > 0) {
        delayLeftSec_ -= dtSec;
        if (delayLeftSec_ > 0) return;
        // Delay 0.1 left and dt 0.3: the remaining 0.2 goes into the animation, so a slow frame
        // does not shift the start.
        dtSec = -delayLeftSec_;
        delayLeftSec_ = 0;
    }
    float prev = timeSec_;
    float now = (prev < 0 ? 0 : prev) + dtSec;
    // One pass per run reached. With a total of 1, a clock at 0.9 and dt 0.3, now is 1.2: the run
    // is finished, then the next one is applied up to 0.2. A long frame can pass through several
    // runs.
    while (true) {
        if (now < totalSec_) {
            ApplyAt(prev, now);
            timeSec_ = now;
            return;
        }
        // Reached the end of this run.
        ApplyAt(prev, totalSec_);
        ApplyEnd();
        // Negative counts are left alone, so they never reach 0 and loop forever.
        if (timesLeft_ > 0) --timesLeft_;
        if (timesLeft_ == 0) break;
        if (totalSec_ <= 0) break;  // an empty looping transition would spin forever
        const float leftover = now - totalSec_;
        Restart();
        prev = -1;
        now = leftover;
        // A key fired in the finished run may have stopped this transition.
        if (!playing_) return;
    }
    playing_ = false;
    Unregister();
    std::function<void()> cb = std::move(onComplete_);
    onComplete_ = nullptr;
    if (cb) cb();
}

void Transition::ApplyAt(float prevSec, float nowSec) {
    for (Track& track : tracks_) {
        if (track.done) continue;
        GObject* target = track.target.get();
        if (!target) {
            track.done = true;
            continue;
        }
        const auto& keys = track.keys;
        if (IsDiscrete(track.prop)) {
            for (const TransitionKey& k : keys) {
                // Open at the start and closed at the end, so a key on the boundary between two
                // frames fires once. A start of -1 lets in keys at time 0.
                if (k.timeSec > prevSec && k.timeSec <= nowSec) Fire(target, k);
            }
            if (keys.back().timeSec <= nowSec) track.done = true;
            continue;
        }
        // Until its first key is reached, a continuous track leaves the property untouched.
        if (nowSec < keys.front().timeSec) continue;
        if (nowSec >= keys.back().timeSec) {
            ApplyContinuous(target, track.prop, keys.back().value);
            // The final value is written once per run, so later changes to the property are not
            // overwritten.
            track.done = true;
            continue;
        }
        size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1].timeSec <= nowSec) ++i;
        // The scan stops at the last key not after nowSec, and i + 1 exists because nowSec is
        // before the final key. Keys at 0, 1 and 3 with nowSec 2 give the segment from 1 to 3 and
        // t 0.5.
        const TransitionKey& a = keys[i];
        const TransitionKey& b = keys[i + 1];
        const float span = b.timeSec - a.timeSec;
        const float t = span > 0 ? (nowSec - a.timeSec) / span : 1;
        ApplyContinuous(target, track.prop,
                        TweenValue::Lerp(a.value, b.value, EaseManager::Evaluate(a.ease, t)));
    }
}

// Matters mainly for Stop, since a run that reaches its end has its tracks marked done by ApplyAt.
// Sounds and nested transitions that were still to come are skipped, not fired late.
void Transition::ApplyEnd() {
    for (Track& track : tracks_) {
        if (track.done) continue;
        track.done = true;
        GObject* target = track.target.get();
        if (!target) continue;
        const TransitionKey& last = track.keys.back();
        if (!IsDiscrete(track.prop)) {
            ApplyContinuous(target, track.prop, last.value);
        } else if (track.prop == TransitionProp::Visible) {
            target->SetVisible(last.flag);
        }
    }
}

void Transition::ApplyContinuous(GObject* target, TransitionProp prop, const TweenValue& v) {
    switch (prop) {
        case TransitionProp::XY:
            target->SetXY(v.x, v.y);
            break;
        case TransitionProp::Size:
            target->SetSize(v.x, v.y);
            break;
        case TransitionProp::Scale:
            target->SetScale(v.x, v.y);
            break;
        case TransitionProp::Rotation:
            target->SetRotation(v.x);
            break;
        case TransitionProp::Alpha:
            target->SetAlpha(v.x);
            break;
        case TransitionProp::Color:
            target->SetColor(v.color());
            break;
        default:
            break;
    }
}

void Transition::Fire(GObject* target, const TransitionKey& key) {
    switch (key.prop) {
        case TransitionProp::Visible:
            target->SetVisible(key.flag);
            break;
        case TransitionProp::Sound:
            Audio::Instance().PlayOneShot(key.name, key.volume);
            break;
        case TransitionProp::Transition:
            if (auto* com = dynamic_cast<GComponent*>(target)) {
                // Playing itself from its own key would restart it from inside the run being
                // applied. The nested transition uses its own default count and delay, and
                // stopping this one does not stop it.
                if (Transition* t = com->FindTransition(key.name); t && t != this) t->Play();
            }
            break;
        default:
            break;
    }
}

void Transition::Register() {
    if (registered_) return;
    registered_ = true;
    PlayingList().list.push_back(this);
}

void Transition::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& list = PlayingList().list;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    // UpdateAll walks by index, so erasing here would shift later entries and make it skip one.
    if (PlayingList().updating) {
        *it = nullptr;  // swept when the update ends
    } else {
        list.erase(it);
    }
}

void Transition::UpdateAll(float dtSec) {
    Playing& p = PlayingList();
    if (p.updating) return;
    p.updating = true;
    const size_t count = p.list.size();  // transitions started now run from the next update
    for (size_t i = 0; i < count; ++i) {
        // The slot is read again each time, since an earlier Advance may have nulled it or made
        // the list reallocate.
        if (Transition* t = p.list[i]) t->Advance(dtSec);
    }
    std::erase(p.list, nullptr);
    p.updating = false;
}

int Transition::playingCount() {
    const auto& list = PlayingList().list;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](Transition* t) { return t != nullptr; }));
}

}  // namespace gui
