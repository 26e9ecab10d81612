#pragma once
// A component showing a title (child "title") and an icon (child "icon").
#include <string>

#include "gui/scene/GComponent.h"

namespace gui {

class GLabel : public GComponent {
  public:
    const char* typeName() const override { return "label"; }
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

  private:
    ObjectRef titleObject_;
    ObjectRef iconObject_;
    std::string title_;
    std::string icon_;
};

}  // namespace gui
