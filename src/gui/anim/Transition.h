#pragma once
// A named keyframe animation of a component's children (or the component itself). Each
// (object, property) pair is a track of keys; continuous properties tween from one key to the next
// with the first key's ease, discrete ones (visible, sound, nested transition) fire as time passes
// their key. Play applies time 0 at once, so the first drawn frame already shows the start.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/anim/EaseType.h"
#include "gui/anim/TweenValue.h"
#include "gui/scene/ObjectRef.h"

namespace gui {

class GComponent;

enum class TransitionProp { XY, Size, Scale, Rotation, Alpha, Color, Visible, Sound, Transition };

struct TransitionKey {
    float timeSec = 0;
    TransitionProp prop = TransitionProp::XY;
    TweenValue value;                  // continuous properties
    bool flag = false;                 // Visible
    std::string name;                  // Sound: clip path; Transition: the target's transition name
    float volume = 1;                  // Sound
    EaseType ease = EaseType::Linear;  // of the segment that starts at this key
};

class Transition {
  public:
    Transition(GComponent* owner, std::string name);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& name() const { return name_; }
    // target: a child of the owner (nullptr = the owner itself).
    void AddKey(GObject* target, TransitionKey key);
    // Default play count (-1 = forever) and delay used by Play(onComplete).
    void SetDefaults(int times, float delaySec);
    void SetAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }
    bool autoPlay() const { return autoPlay_; }

    void Play(std::function<void()> onComplete = {});
    void Play(std::function<void()> onComplete, int times, float delaySec);
    // setToComplete: jump every track to its last key. processCallback: also run the completion.
    void Stop(bool setToComplete = true, bool processCallback = false);
    bool playing() const { return playing_; }
    float totalDuration() const { return totalSec_; }

    void Advance(float dtSec);
    static void UpdateAll(float dtSec);
    static int playingCount();

  private:
    struct Track {
        ObjectRef target;
        TransitionProp prop;
        std::vector<TransitionKey> keys;  // sorted by time
        bool done = false;
    };
    void Restart();
    void ApplyAt(float prevSec, float nowSec);
    void ApplyEnd();
    static void ApplyContinuous(GObject* target, TransitionProp prop, const TweenValue& v);
    void Fire(GObject* target, const TransitionKey& key);
    void Register();
    void Unregister();

    ObjectRef owner_;
    std::string name_;
    std::vector<Track> tracks_;
    float totalSec_ = 0;
    int defaultTimes_ = 1;
    float defaultDelaySec_ = 0;
    bool autoPlay_ = false;
    bool playing_ = false;
    bool registered_ = false;
    int timesLeft_ = 0;  // -1 forever
    float delayLeftSec_ = 0;
    float timeSec_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace gui
