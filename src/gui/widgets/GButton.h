#pragma once
// A button built from a component: its child "title" (text) shows the title, "icon" (loader) the
// icon, and its controller "button" (pages "up", "down", and optionally "selected",
// "selectedDown", "disabled") shows the state. Without that controller a press squeezes the button.
#include <string>

#include "gui/scene/GComponent.h"
#include "gui/widgets/TitleIconParts.h"
#include "gui/widgets/WidgetTypes.h"

namespace gui {

class Controller;
class GTextField;

class GButton : public GComponent {
  public:
    GButton();
    const char* typeName() const override { return "button"; }
    void OnConstructed() override;

    const std::string& title() const { return parts_.title(); }
    void SetTitle(std::string_view title) { parts_.SetTitle(title); }
    const std::string& text() const override { return parts_.title(); }
    void SetText(std::string_view text) override { SetTitle(text); }
    const std::string& icon() const override { return parts_.icon(); }
    void SetIcon(std::string_view url) override { parts_.SetIcon(url); }
    Color titleColor() const { return parts_.titleColor(); }
    void SetTitleColor(Color c) { parts_.SetTitleColor(c); }
    void SetTitleFontSize(float size) { parts_.SetTitleFontSize(size); }
    GObject* titleObject() const { return parts_.titleObject(); }
    GObject* iconObject() const { return parts_.iconObject(); }

    ButtonMode mode() const { return mode_; }
    void SetMode(ButtonMode mode) { mode_ = mode; }
    bool selected() const { return selected_; }
    // Changes made by code do not fire onChanged; a player's click on a check button does.
    void SetSelected(bool selected);
    void SetEnabled(bool enabled) override;
    // Presses then releases through the same handlers a finger would reach.
    void FireClick();

  private:
    void UpdateState();
    TitleIconParts parts_;
    Controller* buttonController_ = nullptr;
    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false;
    bool down_ = false;
    Vec2 restScale_{1, 1};
};

}  // namespace gui
