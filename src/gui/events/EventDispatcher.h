/*
 * Gives an object one listener list per event type. On and the named accessors create a missing
 * list so that a listener can be added at once, while HasListeners and DispatchEvent leave an
 * unused slot null.
 */
#pragma once
// Per-object listener lists, created on first use.
#include <array>
#include <memory>

#include "gui/events/EventListener.h"
#include "gui/events/EventType.h"

namespace gui {

class EventDispatcher {
  public:
    EventListener& On(EventType type);
    bool HasListeners(EventType type) const;
    // Calls this object's listeners only (no bubbling).
    void DispatchEvent(EventType type, EventContext& context);

    EventListener& onClick() { return On(EventType::Click); }
    EventListener& onTouchBegin() { return On(EventType::TouchBegin); }
    EventListener& onTouchMove() { return On(EventType::TouchMove); }
    EventListener& onTouchEnd() { return On(EventType::TouchEnd); }
    EventListener& onDragStart() { return On(EventType::DragStart); }
    EventListener& onDragMove() { return On(EventType::DragMove); }
    EventListener& onDragEnd() { return On(EventType::DragEnd); }
    EventListener& onDrop() { return On(EventType::Drop); }
    EventListener& onChanged() { return On(EventType::Changed); }
    EventListener& onClickItem() { return On(EventType::ClickItem); }

  private:
    // Indexed by the EventType value, so Count has to stay last in the enum. Shared ownership lets
    // a running dispatch outlive this object.
    std::array<std::shared_ptr<EventListener>, static_cast<size_t>(EventType::Count)> lists_;
};

}  // namespace gui
