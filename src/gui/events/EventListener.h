#pragma once
// Listeners of one event on one object. Adding returns a Connection that removes the listener;
// a removal during a dispatch takes effect for later calls at once but the slot is swept only
// when the outermost dispatch ends, and listeners added during a dispatch run from the next one.
#include <functional>
#include <memory>
#include <vector>

#include "gui/events/EventContext.h"

namespace gui {

class EventListener;

class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<EventListener> listener, int id) : listener_(std::move(listener)), id_(id) {}
    void Remove();
    bool connected() const;

  private:
    std::weak_ptr<EventListener> listener_;
    int id_ = 0;
};

class EventListener : public std::enable_shared_from_this<EventListener> {
  public:
    using Callback = std::function<void(EventContext&)>;

    Connection Add(Callback callback);
    Connection Add(std::function<void()> callback);
    void Remove(int id);
    void Clear();
    bool empty() const;
    bool Contains(int id) const;
    // Runs every live listener in the order added.
    void Call(EventContext& context);

  private:
    struct Entry {
        int id;
        Callback callback;
        bool removed = false;
    };
    void Sweep();
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // added during a dispatch
    int nextId_ = 1;
    int dispatching_ = 0;
    bool needsSweep_ = false;
};

}  // namespace gui
