/*
 * Keeps the callbacks of one event and lets them add, remove or dispatch again while they run.
 * During a dispatch, changes are only marked or queued, and Sweep applies them when dispatching_
 * is back at 0. A list must be owned by a shared_ptr, because Call uses shared_from_this and a
 * Connection holds a weak reference.
 */
#include "gui/events/EventListener.h"

#include <algorithm>

namespace gui {

// The list may be gone already; then only the handle is cleared, and a second call does nothing.
void Connection::Remove() {
    if (auto l = listener_.lock()) l->Remove(id_);
    listener_.reset();
}

bool Connection::connected() const {
    auto l = listener_.lock();
    return l && l->Contains(id_);
}

Connection EventListener::Add(Callback callback) {
    const int id = nextId_++;
    // A running callback lives in entries_, so nothing may move it until the dispatch ends.
    if (dispatching_ > 0) {
        added_.push_back(Entry{id, std::move(callback)});
        needsSweep_ = true;
    } else {
        entries_.push_back(Entry{id, std::move(callback)});
    }
    return Connection(weak_from_this(), id);
}

Connection EventListener::Add(std::function<void()> callback) {
    return Add(Callback([cb = std::move(callback)](EventContext&) { cb(); }));
}

void EventListener::Remove(int id) {
    for (std::vector<Entry>* list : {&entries_, &added_}) {
        for (Entry& e : *list) {
            if (e.id != id || e.removed) continue;
            // Only marked here, since the callback being removed may be the one running.
            e.removed = true;
            needsSweep_ = true;
        }
    }
    if (dispatching_ == 0) Sweep();
}

void EventListener::Clear() {
    for (Entry& e : entries_) e.removed = true;
    for (Entry& e : added_) e.removed = true;
    needsSweep_ = true;
    if (dispatching_ == 0) Sweep();
}

bool EventListener::empty() const {
    auto live = [](const Entry& e) { return !e.removed; };
    return std::none_of(entries_.begin(), entries_.end(), live) &&
           std::none_of(added_.begin(), added_.end(), live);
}

bool EventListener::Contains(int id) const {
    auto match = [id](const Entry& e) { return e.id == id && !e.removed; };
    return std::any_of(entries_.begin(), entries_.end(), match) ||
           std::any_of(added_.begin(), added_.end(), match);
}

void EventListener::Call(EventContext& context) {
    // The owner may be destroyed by a listener; this keeps the list alive until the loop ends.
    auto keepAlive = shared_from_this();
    ++dispatching_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        if (entries_[i].callback) entries_[i].callback(context);
    }
    --dispatching_;
    // A nested dispatch leaves the counter at 1 or more, so it does not move entries under the
    // outer loop.
    if (dispatching_ == 0 && needsSweep_) Sweep();
}

void EventListener::Sweep() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
    for (Entry& e : added_) {
        // Appended after the survivors, which keeps the order of adding: with 1 and 2 listed, a 3
        // added by 1 runs third from the next dispatch on.
        if (!e.removed) entries_.push_back(std::move(e));
    }
    added_.clear();
    needsSweep_ = false;
}

}  // namespace gui
