#include "gui/widgets/GButton.h"

#include "gui/anim/Controller.h"
#include "gui/events/Stage.h"
#include "gui/widgets/GLabel.h"
#include "gui/widgets/GTextField.h"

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
    if (GObject* t = FindChild("title")) titleObject_ = t->ref();
    if (GObject* i = FindChild("icon")) iconObject_ = i->ref();
    buttonController_ = FindController("button");
    if (!buttonController_ && pivot() == Vec2{0, 0}) SetPivot(0.5f, 0.5f, false);
    if (!title_.empty()) {
        if (GObject* t = titleObject_.get()) t->SetText(title_);
    } else if (GObject* t = titleObject_.get()) {
        title_ = t->text();
    }
    if (!icon_.empty()) {
        if (GObject* i = iconObject_.get()) i->SetIcon(icon_);
    }
    restScale_ = scale();
    UpdateState();
}

void GButton::SetTitle(std::string_view title) {
    title_ = std::string(title);
    if (GObject* t = titleObject_.get()) t->SetText(title_);
}

void GButton::SetIcon(std::string_view url) {
    icon_ = std::string(url);
    if (GObject* i = iconObject_.get()) i->SetIcon(icon_);
}

Color GButton::titleColor() const {
    if (GObject* t = titleObject_.get()) return t->color();
    return Color{};
}

void GButton::SetTitleColor(Color c) {
    if (GObject* t = titleObject_.get()) t->SetColor(c);
}

void GButton::SetTitleFontSize(float size) {
    if (auto* t = titleObject_.as<GTextField>()) t->SetFontSize(size);
}

void GButton::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    UpdateState();
}

void GButton::SetEnabled(bool enabled) {
    GComponent::SetEnabled(enabled);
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
        SetScale(restScale_.x * s, restScale_.y * s);
        return;
    }
    Controller& c = *buttonController_;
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
