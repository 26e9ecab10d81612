#pragma once
// Turns the platform's pointer events into UI events: hit test, touch begin/move/end and click
// bubbling from the touched object to its ancestors, the click-versus-drag threshold, dragging of
// draggable objects, the number of fingers down, the back key and the play keys.
#include <memory>

#include "gui/events/EventListener.h"
#include "gui/scene/ObjectRef.h"
#include "gui/scene/Vec2.h"
#include "platform/Input.h"

namespace gui {

class GObject;

class Stage {
  public:
    static Stage& inst();

    void HandleInput(const platform::InputEvent& event);

    GObject* touchTarget() const { return touchTarget_.get(); }
    Vec2 touchPosition() const { return touchPos_; }
    int touchCount() const { return touchDown_ ? 1 : 0; }
    // A finger that moves farther than this (design units) from where it pressed is a drag, not a click.
    float clickDragSensitivity() const { return sensitivity_; }
    void SetClickDragSensitivity(float units) { sensitivity_ = units; }
    // While off, every touch is ignored (a spinning wheel locks the screen).
    bool touchEnabled() const { return touchEnabled_; }
    void SetTouchEnabled(bool enabled);
    EventListener& onBackKey() { return *backKey_; }
    // The play screens' keys (R or a right click; Space or P); game code decides who answers.
    EventListener& onRotateKey() { return *rotateKey_; }
    EventListener& onPauseKey() { return *pauseKey_; }

    // Dragging (GObject::StartDrag / StopDrag use these).
    void StartDrag(GObject* object, int touchId);
    void CancelDrag();
    GObject* draggingObject() const { return dragging_.get(); }

    // Calls listeners of `type` from `from` up through its ancestors until one stops propagation.
    static void Bubble(GObject* from, EventType type, EventContext& context);

    // Forgets any press and drag in progress (tests, the automation runner between scripts).
    void Reset();

  private:
    Stage();
    void Press(Vec2 p);
    void Move(Vec2 p);
    void Release(Vec2 p);
    GObject* HitAt(Vec2 p) const;
    void BeginDrag(GObject* object, Vec2 touch);
    void MoveDragged(Vec2 p);
    void FinishDrag();
    InputInfo Info() const { return InputInfo{touchPos_.x, touchPos_.y, 0}; }

    ObjectRef touchTarget_;
    ObjectRef pressTarget_;
    ObjectRef dragCandidate_;
    ObjectRef dragging_;
    Vec2 touchPos_, pressPos_;
    Vec2 grabOffset_;  // object position minus the finger, in the dragged object's parent space
    bool touchDown_ = false;
    bool clickCancelled_ = false;
    bool touchEnabled_ = true;
    float sensitivity_ = 10;
    std::shared_ptr<EventListener> backKey_;
    std::shared_ptr<EventListener> rotateKey_;
    std::shared_ptr<EventListener> pauseKey_;
};

}  // namespace gui
