#pragma once
// What a listener receives: the event, where it started, the finger, and control over bubbling.
#include <any>

#include "gui/events/EventType.h"
#include "gui/scene/Vec2.h"

namespace gui {

class GObject;

struct InputInfo {
    float x = 0, y = 0;  // root (design canvas) coordinates
    int touchId = 0;
};

class EventContext {
  public:
    EventContext() = default;
    EventContext(EventType type, GObject* initiator) : type_(type), initiator_(initiator) {}

    EventType type() const { return type_; }
    GObject* sender() const { return sender_; }        // the object whose listener runs
    GObject* initiator() const { return initiator_; }  // where the event started
    const InputInfo& input() const { return input_; }
    Vec2 position() const { return {input_.x, input_.y}; }
    // How many objects the event has passed through so far, counting the current sender.
    int passedObjects() const { return passed_; }
    GObject* relatedObject() const { return related_; }
    const std::any& data() const { return data_; }

    void StopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    // Drag start: cancels the toolkit's own drag of the object.
    void PreventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

    void SetSender(GObject* sender) { sender_ = sender; }
    void SetInput(const InputInfo& input) { input_ = input; }
    void SetPassed(int passed) { passed_ = passed; }
    void SetRelatedObject(GObject* obj) { related_ = obj; }
    void SetData(std::any data) { data_ = std::move(data); }

  private:
    EventType type_ = EventType::Click;
    GObject* sender_ = nullptr;
    GObject* initiator_ = nullptr;
    GObject* related_ = nullptr;
    InputInfo input_;
    int passed_ = 0;
    bool stopped_ = false;
    bool prevented_ = false;
    std::any data_;
};

}  // namespace gui
