#pragma once
// Delayed and repeating calls on the main thread, ticked by the UI's frame update.
// A timer may be keyed by an owner object: it is dropped without firing when the owner is destroyed.
// Timers added during an update first run in the next update; removals during an update are
// marked at once (a removed timer never fires again) and swept when the update ends.
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/scene/ObjectRef.h"

namespace gui {

class GObject;

using TimerId = uint64_t;

class Timers {
  public:
    using Callback = std::function<void()>;
    static Timers& inst();

    // repeat: how many times to fire (0 = forever). The first call comes after intervalSec.
    TimerId Add(float intervalSec, int repeat, Callback callback, const GObject* owner = nullptr);
    TimerId CallLater(float delaySec, Callback callback, const GObject* owner = nullptr) {
        return Add(delaySec, 1, std::move(callback), owner);
    }
    void Remove(TimerId id);
    void RemoveAll(const GObject* owner);
    bool Exists(TimerId id) const;
    void Update(float dtSec);
    int count() const;  // timers waiting (debug counter)
    void Clear();

  private:
    Timers() = default;
    struct Entry {
        TimerId id;
        float intervalSec;
        float remainingSec;
        int repeatLeft;  // 0 = forever
        Callback callback;
        ObjectRef owner;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    TimerId nextId_ = 1;
    bool updating_ = false;
};

}  // namespace gui
