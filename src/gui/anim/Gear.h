#pragma once
// What one controller page does to one property of one object: a value per page, and the object's
// own value (taken when the gear is made) for pages that say nothing.
#include <string>
#include <variant>
#include <vector>

#include "gui/render/Types.h"
#include "gui/scene/ObjectRef.h"
#include "gui/scene/Vec2.h"

namespace gui {

class Controller;

enum class GearProperty { Visible, XY, Size, Scale, Rotation, Alpha, Text, Icon, Color, Page };

using GearValue = std::variant<bool, float, Vec2, std::string, Color, int>;

class Gear {
  public:
    // A gear on an object's property; the object's current value becomes the default.
    Gear(GObject* target, GearProperty property, int pageCount);
    // A gear that selects a page of another controller (GearProperty::Page); default = its page now.
    Gear(Controller* target, int pageCount);

    GearProperty property() const { return property_; }
    GObject* target() const { return target_.get(); }
    void SetPageValue(int page, GearValue value);
    // Applies the value of the page (or the default).
    void Apply(int page) const;

  private:
    GearValue Capture() const;
    ObjectRef target_;
    Controller* targetController_ = nullptr;
    GearProperty property_;
    GearValue default_;
    std::vector<std::variant<std::monostate, GearValue>> pages_;
};

}  // namespace gui
