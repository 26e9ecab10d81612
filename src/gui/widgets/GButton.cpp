/*
 * Turns touch and click events into two flags, down_ and selected_, and lets UpdateState draw
 * whatever they say. The constructor installs the handlers, while OnConstructed looks up the
 * controller and records the rest scale that UpdateState depends on. With a controller the state
 * picks a page; without one it only changes the scale.
 */
#include "gui/widgets/GButton.h"

#include "gui/anim/Controller.h"
#include "gui/events/Stage.h"

namespace gui {

GButton::GButton() {
    onTouchBegin().Add([this](EventContext&) {
        down_ = true;
        UpdateState();
    });
    onTouchEnd().Add([this](EventContext&) {
        down_ = false;
        UpdateState();
    });
    onClick().Add([this](EventContext&) {
        if (mode_ == ButtonMode::Check) {
            // The flag and the page change before Changed is dispatched, so listeners read the new
            // selection.
            selected_ = !selected_;
            UpdateState();
            EventContext ctx(EventType::Changed, this);
            ctx.SetSender(this);
            DispatchEvent(EventType::Changed, ctx);
        } else if (mode_ == ButtonMode::Radio && !selected_) {
            selected_ = true;
            UpdateState();
            EventContext ctx(EventType::Changed, this);
            ctx.SetSender(this);
            DispatchEvent(EventType::Changed, ctx);
        }
    });
}

void GButton::OnConstructed() {
    buttonController_ = FindController("button");
    if (!buttonController_ && pivot() == Vec2{0, 0}) SetPivot(0.5f, 0.5f, false);
    parts_.Bind(*this);
    restScale_ = scale();
    UpdateState();
}

void GButton::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    UpdateState();
}

void GButton::SetEnabled(bool enabled) {
    GComponent::SetEnabled(enabled);
    // Comes after the base call so the grayed flag ends up cleared: the "disabled" page alone
    // shows the state.
    if (buttonController_ && buttonController_->PageIndex("disabled") >= 0) SetGrayed(false);
    UpdateState();
}

void GButton::FireClick() {
    EventContext ctx(EventType::Click, this);
    Stage::Bubble(this, EventType::Click, ctx);
}

void GButton::UpdateState() {
    if (!buttonController_) {
        // The squeeze is about the pivot, which OnConstructed centred.
        const float s = down_ ? 0.94f : 1.0f;
        // Computed from the rest scale, not the current one, so repeated presses do not add up.
        SetScale(restScale_.x * s, restScale_.y * s);
        return;
    }
    Controller& c = *buttonController_;
    // Returns the first page that exists in order of preference, or page 0 if none does.
    auto pick = [&c](std::initializer_list<const char*> names) {
        for (const char* n : names) {
            if (int i = c.PageIndex(n); i >= 0) return i;
        }
        return 0;
    };
    int page;
    if (!touchable() && c.PageIndex("disabled") >= 0) {
        page = c.PageIndex("disabled");
    } else if (selected_) {
        page = down_ ? pick({"selectedDown", "selected", "down"}) : pick({"selected", "down"});
    } else {
        page = down_ ? pick({"down", "up"}) : pick({"up"});
    }
    c.SetSelectedIndexQuiet(page);
}

}  // namespace gui
