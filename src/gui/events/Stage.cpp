/*
 * Turns press, move and release events into touch, click and drag events on scene objects. Press
 * records the object hit and the nearest draggable one from there upwards; Move decides once per
 * press whether it has become a drag; Release ends the touch, then the drag, and sends a click
 * only if nothing ruled it out. Objects are held between events through ObjectRef, since a
 * listener may destroy them. Touch and click events bubble, while drag events go to one object
 * alone.
 */
#include "gui/events/Stage.h"

#include <vector>

#include "gui/scene/GComponent.h"
#include "gui/scene/GRoot.h"

namespace gui {

Stage& Stage::inst() {
    static Stage* stage = new Stage();
    return *stage;
}

Stage::Stage()
    : backKey_(std::make_shared<EventListener>()),
      rotateKey_(std::make_shared<EventListener>()),
      pauseKey_(std::make_shared<EventListener>()) {}

void Stage::Bubble(GObject* from, EventType type, EventContext& context) {
    if (!from) return;
    std::vector<ObjectRef> chain;
    // The path is fixed before any listener runs, so moving an object to another parent does not
    // change who hears the event.
    for (GObject* o = from; o; o = o->parent()) chain.push_back(o->ref());
    int passed = 0;
    for (const ObjectRef& r : chain) {
        GObject* o = r.get();
        if (!o) break;  // a listener destroyed part of the chain
        // Objects without listeners count too: if a label has none and its parent button has one,
        // the button sees passedObjects() of 2.
        ++passed;
        if (!o->HasListeners(type)) continue;
        context.SetSender(o);
        context.SetPassed(passed);
        o->DispatchEvent(type, context);
        if (context.isPropagationStopped()) break;
    }
}

GObject* Stage::HitAt(Vec2 p) const {
    GRoot& root = GRoot::inst();
    GObject* hit = root.HitTest(p);
    return hit ? hit : &root;
}

void Stage::SetTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) {
        // The release of this press is then ignored, even if touch is back on by that time: no
        // TouchEnd, DragEnd or Click follows.
        touchDown_ = false;
        pressTarget_ = {};
        dragCandidate_ = {};
        CancelDrag();
    }
}

void Stage::HandleInput(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    const Vec2 p{event.x, event.y};
    switch (event.kind) {
        case Kind::Press:
            Press(p);
            break;
        case Kind::Move:
            Move(p);
            break;
        case Kind::Release:
            Release(p);
            break;
        case Kind::Back: {
            EventContext ctx(EventType::Click, nullptr);
            backKey_->Call(ctx);
            break;
        }
        case Kind::Rotate: {
            EventContext ctx(EventType::Click, nullptr);
            rotateKey_->Call(ctx);
            break;
        }
        case Kind::Pause: {
            EventContext ctx(EventType::Click, nullptr);
            pauseKey_->Call(ctx);
            break;
        }
        default:
            break;
    }
}

void Stage::Press(Vec2 p) {
    if (!touchEnabled_) return;
    touchPos_ = pressPos_ = p;
    touchDown_ = true;
    clickCancelled_ = false;
    GObject* target = HitAt(p);
    touchTarget_ = target->ref();
    pressTarget_ = target->ref();
    dragCandidate_ = {};
    for (GObject* o = target; o; o = o->parent()) {
        if (o->draggable()) {
            dragCandidate_ = o->ref();
            break;
        }
    }
    EventContext ctx(EventType::TouchBegin, target);
    ctx.SetInput(Info());
    Bubble(target, EventType::TouchBegin, ctx);
}

void Stage::Move(Vec2 p) {
    touchPos_ = p;
    touchTarget_ = HitAt(p)->ref();
    if (!touchEnabled_ || !touchDown_) return;
    // Measured in a straight line from the press. At the default of 10, a press at (100, 100)
    // moved to (106, 108) is exactly 10 away and can still click; at (107, 108) it cannot. Moving
    // back does not restore the click.
    if (!clickCancelled_ && (p - pressPos_).Length() > sensitivity_) {
        clickCancelled_ = true;
        if (GObject* candidate = dragCandidate_.get(); candidate && !dragging_) {
            dragCandidate_ = {};
            const ObjectRef candidateRef = candidate->ref();
            EventContext ctx(EventType::DragStart, candidate);
            ctx.SetInput(Info());
            ctx.SetSender(candidate);
            ctx.SetPassed(1);
            candidate->DispatchEvent(EventType::DragStart, ctx);
            // A listener may cancel the drag or start another object's drag instead.
            if (!ctx.isDefaultPrevented() && !dragging_ && candidateRef.alive())
                BeginDrag(candidate, pressPos_);
        }
    }
    if (GObject* target = pressTarget_.get()) {
        EventContext ctx(EventType::TouchMove, target);
        ctx.SetInput(Info());
        Bubble(target, EventType::TouchMove, ctx);
    }
    MoveDragged(p);
}

void Stage::Release(Vec2 p) {
    if (!touchEnabled_ || !touchDown_) return;
    touchPos_ = p;
    touchDown_ = false;
    GObject* hit = HitAt(p);
    // Set before DragEnd goes out, as DragDropManager reads it to find the drop target.
    touchTarget_ = hit->ref();
    GObject* target = pressTarget_.get();
    pressTarget_ = {};
    dragCandidate_ = {};
    if (target) {
        EventContext ctx(EventType::TouchEnd, target);
        ctx.SetInput(Info());
        Bubble(target, EventType::TouchEnd, ctx);
    }
    const bool wasDragging = dragging_.alive();
    if (wasDragging) FinishDrag();
    if (clickCancelled_ || wasDragging) return;
    target = touchTarget_.get() ? target : nullptr;
    if (!target) return;
    // A click needs the finger to lift over the object it pressed (or one of its children).
    bool inside = false;
    for (GObject* o = touchTarget_.get(); o; o = o->parent()) {
        if (o == target) {
            inside = true;
            break;
        }
    }
    // Pressing a button and lifting on its label clicks the button; pressing the label and lifting
    // on the button's bare area sends no click.
    if (!inside) return;
    EventContext ctx(EventType::Click, target);
    ctx.SetInput(Info());
    Bubble(target, EventType::Click, ctx);
}

void Stage::StartDrag(GObject* object, int touchId) {
    if (!object) return;
    if (dragging_.get() == object) return;
    if (dragging_) CancelDrag();
    dragCandidate_ = {};
    // Stops the release from becoming a click and keeps Move from sending DragStart for this
    // press.
    clickCancelled_ = true;
    BeginDrag(object, touchPos_);
}

void Stage::BeginDrag(GObject* object, Vec2 touch) {
    dragging_ = object->ref();
    const Vec2 inParent = object->parent() ? object->parent()->RootToLocal(touch) : touch;
    // Move passes the press point, so the object makes up the distance spent below the threshold.
    // If parent and root space match, an object at x 80 pressed at 100 gives -20, and a finger at
    // 115 puts it at 95.
    grabOffset_ = object->xy() - inParent;
}

void Stage::MoveDragged(Vec2 p) {
    GObject* o = dragging_.get();
    if (!o) return;
    const Vec2 inParent = o->parent() ? o->parent()->RootToLocal(p) : p;
    o->SetXY(inParent + grabOffset_);
    EventContext ctx(EventType::DragMove, o);
    ctx.SetInput(Info());
    ctx.SetSender(o);
    ctx.SetPassed(1);
    o->DispatchEvent(EventType::DragMove, ctx);
}

void Stage::FinishDrag() {
    GObject* o = dragging_.get();
    // Cleared before the listener runs, so that it can start a new drag.
    dragging_ = {};
    if (!o) return;
    EventContext ctx(EventType::DragEnd, o);
    ctx.SetInput(Info());
    ctx.SetSender(o);
    ctx.SetPassed(1);
    o->DispatchEvent(EventType::DragEnd, ctx);
}

void Stage::CancelDrag() {
    dragging_ = {};
}

// Sends no events. The touch-enabled flag, the sensitivity and the key listeners are kept.
void Stage::Reset() {
    touchDown_ = false;
    clickCancelled_ = false;
    pressTarget_ = {};
    dragCandidate_ = {};
    dragging_ = {};
    touchTarget_ = {};
}

}  // namespace gui
