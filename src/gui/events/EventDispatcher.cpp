/*
 * Finds or creates an object's listener list for an event type and runs it; queries and dispatches
 * create no list.
 */
#include "gui/events/EventDispatcher.h"

namespace gui {

EventListener& EventDispatcher::On(EventType type) {
    auto& slot = lists_[static_cast<size_t>(type)];
    if (!slot) slot = std::make_shared<EventListener>();
    return *slot;
}

bool EventDispatcher::HasListeners(EventType type) const {
    const auto& slot = lists_[static_cast<size_t>(type)];
    // A list stays after its last listener is removed, so its existence alone proves nothing.
    return slot && !slot->empty();
}

void EventDispatcher::DispatchEvent(EventType type, EventContext& context) {
    // Copy the handle: a listener may destroy this object.
    std::shared_ptr<EventListener> list = lists_[static_cast<size_t>(type)];
    if (list) list->Call(context);
}

}  // namespace gui
