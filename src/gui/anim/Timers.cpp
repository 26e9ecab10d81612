/*
 * Keeps a list of countdown timers and calls those that run out. Update walks entries_, while Add
 * puts timers made during that walk into added_, which is merged at the end. The updating_ flag
 * decides whether removals erase at once or only mark the entry.
 */
#include "gui/anim/Timers.h"

#include <algorithm>

#include "gui/scene/GObject.h"

namespace gui {

Timers& Timers::inst() {
    static Timers* timers = new Timers();
    return *timers;
}

TimerId Timers::Add(float intervalSec, int repeat, Callback callback, const GObject* owner) {
    Entry e{nextId_++,           std::max(0.0f, intervalSec), std::max(0.0f, intervalSec),
            std::max(0, repeat), std::move(callback),         owner ? owner->ref() : ObjectRef{}};
    const TimerId id = e.id;
    // Growing entries_ during the walk could reallocate it and move the callback that is running.
    if (updating_) {
        added_.push_back(std::move(e));
    } else {
        entries_.push_back(std::move(e));
    }
    return id;
}

void Timers::Remove(TimerId id) {
    for (auto* list : {&entries_, &added_}) {
        for (Entry& e : *list) {
            if (e.id == id) e.removed = true;
        }
    }
    if (!updating_) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }
}

void Timers::RemoveAll(const GObject* owner) {
    // Owners can also read as null in entries without a live object, so a null argument would
    // match those.
    if (!owner) return;
    for (auto* list : {&entries_, &added_}) {
        for (Entry& e : *list) {
            if (e.owner.get() == owner) e.removed = true;
        }
    }
    if (!updating_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

bool Timers::Exists(TimerId id) const {
    for (const auto* list : {&entries_, &added_}) {
        for (const Entry& e : *list) {
            if (e.id == id && !e.removed) return true;
        }
    }
    return false;
}

void Timers::Update(float dtSec) {
    if (updating_) return;
    updating_ = true;
    // Index loop, no references kept across callbacks: entries_ never grows during the walk.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        if (entries_[i].owner.bound() && !entries_[i].owner.alive()) {
            entries_[i].removed = true;  // the owner is gone: never fire
            continue;
        }
        entries_[i].remainingSec -= dtSec;
        if (entries_[i].remainingSec > 0) continue;
        bool last = false;
        // Forever timers stay at 0 and are never counted down, so last becomes true only on a step
        // from 1 to 0.
        if (entries_[i].repeatLeft > 0) {
            last = --entries_[i].repeatLeft == 0;
        }
        if (last) {
            // Marked before the call, so Exists already says false inside the final callback.
            entries_[i].removed = true;
        } else {
            // Keep the rhythm: a late frame does not push the next call back.
            entries_[i].remainingSec += entries_[i].intervalSec;
            // Interval 1, 0.2 remaining, dt 0.5: the next call is due in 0.7. With dt 1.5 the sum
            // is still -0.3, so missed calls are dropped and a full interval starts. Interval 0
            // fires on each update.
            if (entries_[i].remainingSec <= 0) entries_[i].remainingSec = entries_[i].intervalSec;
        }
        // Called in place: during the walk entries are only marked, never moved or destroyed.
        if (entries_[i].callback) entries_[i].callback();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    for (Entry& e : added_) {
        if (!e.removed) entries_.push_back(std::move(e));
    }
    added_.clear();
    updating_ = false;
}

// A timer whose owner has died still counts until the next Update notices it.
int Timers::count() const {
    int n = 0;
    for (const auto* list : {&entries_, &added_}) {
        for (const Entry& e : *list) n += e.removed ? 0 : 1;
    }
    return n;
}

void Timers::Clear() {
    for (Entry& e : entries_) e.removed = true;
    for (Entry& e : added_) e.removed = true;
    if (!updating_) {
        entries_.clear();
        added_.clear();
    }
}

}  // namespace gui
