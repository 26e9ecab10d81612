#pragma once
// The "title" and "icon" children of a label or a button and the texts they show. A title or icon
// set before the children are found is kept and shown once they are.
#include <string>
#include <string_view>

#include "gui/render/Types.h"
#include "gui/scene/ObjectRef.h"

namespace gui {

class GComponent;
class GObject;

class TitleIconParts {
  public:
    // Finds owner's children. A title set earlier replaces the child's text; otherwise the child's
    // text becomes the title.
    void Bind(GComponent& owner);

    const std::string& title() const { return title_; }
    void SetTitle(std::string_view title);
    const std::string& icon() const { return icon_; }
    void SetIcon(std::string_view url);
    Color titleColor() const;
    void SetTitleColor(Color c);
    // Only a text field title has a font size.
    void SetTitleFontSize(float size);
    GObject* titleObject() const { return titleObject_.get(); }
    GObject* iconObject() const { return iconObject_.get(); }

  private:
    ObjectRef titleObject_;
    ObjectRef iconObject_;
    std::string title_;
    std::string icon_;
};

}  // namespace gui
