#pragma once
// A button built from a component: its child "title" (text) shows the title, "icon" (loader) the
// icon, and its controller "button" (pages "up", "down", and optionally "selected",
// "selectedDown", "disabled") shows the state. Without that controller a press squeezes the button.
#include <string>

#include "gui/scene/GComponent.h"
#include "gui/widgets/WidgetTypes.h"

namespace gui {

class Controller;
class GTextField;

class GButton : public GComponent {
  public:
    GButton();
    const char* typeName() const override { return "button"; }
    void OnConstructed() override;

    const std::string& title() const { return title_; }
    void SetTitle(std::string_view title);
    const std::string& text() const override { return title_; }
    void SetText(std::string_view text) override { SetTitle(text); }
    const std::string& icon() const override { return icon_; }
    void SetIcon(std::string_view url) override;
    Color titleColor() const;
    void SetTitleColor(Color c);
    void SetTitleFontSize(float size);
    GObject* titleObject() const { return titleObject_.get(); }
    GObject* iconObject() const { return iconObject_.get(); }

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
    ObjectRef titleObject_;
    ObjectRef iconObject_;
    Controller* buttonController_ = nullptr;
    std::string title_;
    std::string icon_;
    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false;
    bool down_ = false;
    Vec2 restScale_{1, 1};
};

}  // namespace gui
