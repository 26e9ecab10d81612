/*
 * Passes title, icon, colour and font size calls on to one TitleIconParts member, so the label
 * stores none of them itself. OnConstructed ties that member to the component.
 */
#pragma once
// A component showing a title (child "title") and an icon (child "icon").
#include <string>

#include "gui/scene/GComponent.h"
#include "gui/widgets/TitleIconParts.h"

namespace gui {

class GLabel : public GComponent {
  public:
    const char* typeName() const override { return "label"; }
    void OnConstructed() override;
    const std::string& title() const { return parts_.title(); }
    void SetTitle(std::string_view title) { parts_.SetTitle(title); }
    // The general text interface is the title under another name, so code holding a base pointer
    // can set it.
    const std::string& text() const override { return parts_.title(); }
    void SetText(std::string_view text) override { SetTitle(text); }
    const std::string& icon() const override { return parts_.icon(); }
    void SetIcon(std::string_view url) override { parts_.SetIcon(url); }
    Color titleColor() const { return parts_.titleColor(); }
    void SetTitleColor(Color c) { parts_.SetTitleColor(c); }
    void SetTitleFontSize(float size) { parts_.SetTitleFontSize(size); }
    GObject* titleObject() const { return parts_.titleObject(); }

  private:
    TitleIconParts parts_;
};

}  // namespace gui
