/*
 * Stores one property value per controller page and writes the right one to its target when asked.
 * The constructors use Capture to read the current value as the default, SetPageValue fills in
 * single pages, and Apply picks the page's value or the default. Capture and Apply must agree on
 * the variant type used for each property.
 */
#include "gui/anim/Gear.h"

#include "gui/anim/Controller.h"
#include "gui/scene/GObject.h"

namespace gui {

Gear::Gear(GObject* target, GearProperty property, int pageCount)
    : target_(target ? target->ref() : ObjectRef{}),
      property_(property),
      pages_(static_cast<size_t>(pageCount)) {
    // Done in the body because Capture reads property_ and target_, which must be set by then.
    default_ = Capture();
}

// The controller is held by plain pointer, unlike an object target, so it must outlive the gear.
Gear::Gear(Controller* target, int pageCount)
    : targetController_(target), property_(GearProperty::Page), pages_(static_cast<size_t>(pageCount)) {
    default_ = Capture();
}

GearValue Gear::Capture() const {
    if (property_ == GearProperty::Page) return targetController_ ? targetController_->selectedIndex() : 0;
    const GObject* t = target_.get();
    // Only a filler: Apply also returns on a missing target, before it reads the variant.
    if (!t) return false;
    switch (property_) {
        case GearProperty::Visible:
            return t->visible();
        case GearProperty::XY:
            return t->xy();
        case GearProperty::Size:
            return t->size();
        case GearProperty::Scale:
            return t->scale();
        case GearProperty::Rotation:
            return t->rotation();
        case GearProperty::Alpha:
            return t->alpha();
        case GearProperty::Text:
            return t->text();
        case GearProperty::Icon:
            return t->icon();
        case GearProperty::Color:
            return t->color();
        case GearProperty::Page:
            break;
    }
    return false;
}

// The value must hold the type Apply reads for this property: a Rotation page given the int 90
// makes std::get<float> throw. Pages out of range are ignored.
void Gear::SetPageValue(int page, GearValue value) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return;
    pages_[static_cast<size_t>(page)] = std::move(value);
}

void Gear::Apply(int page) const {
    const GearValue* v = &default_;
    if (page >= 0 && page < static_cast<int>(pages_.size())) {
        // An unset page holds monostate, which keeps it distinct from a page set to false or 0.
        // Page -1 falls back to the default as well.
        if (const auto* set = std::get_if<GearValue>(&pages_[static_cast<size_t>(page)])) v = set;
    }
    if (property_ == GearProperty::Page) {
        if (targetController_) targetController_->SetSelectedIndex(std::get<int>(*v));
        return;
    }
    GObject* t = target_.get();
    if (!t) return;
    switch (property_) {
        case GearProperty::Visible:
            t->SetVisible(std::get<bool>(*v));
            break;
        case GearProperty::XY:
            t->SetXY(std::get<Vec2>(*v));
            break;
        case GearProperty::Size:
            t->SetSize(std::get<Vec2>(*v));
            break;
        case GearProperty::Scale:
            t->SetScale(std::get<Vec2>(*v));
            break;
        case GearProperty::Rotation:
            t->SetRotation(std::get<float>(*v));
            break;
        case GearProperty::Alpha:
            t->SetAlpha(std::get<float>(*v));
            break;
        case GearProperty::Text:
            t->SetText(std::get<std::string>(*v));
            break;
        case GearProperty::Icon:
            t->SetIcon(std::get<std::string>(*v));
            break;
        case GearProperty::Color:
            t->SetColor(std::get<Color>(*v));
            break;
        case GearProperty::Page:
            break;
    }
}

}  // namespace gui
