/*
 * Keeps a title and an icon as strings and passes them on to the child objects that Bind finds.
 * The strings are stored whether or not a child exists, while colour and font size go straight to
 * the child and are dropped without one.
 */
#include "gui/widgets/TitleIconParts.h"

#include "gui/scene/GComponent.h"
#include "gui/widgets/GTextField.h"

namespace gui {

void TitleIconParts::Bind(GComponent& owner) {
    if (GObject* t = owner.FindChild("title")) titleObject_ = t->ref();
    if (GObject* i = owner.FindChild("icon")) iconObject_ = i->ref();
    // An empty stored title counts as not set, so the child's own text is taken over.
    if (!title_.empty()) {
        if (GObject* t = titleObject_.get()) t->SetText(title_);
    } else if (GObject* t = titleObject_.get()) {
        title_ = t->text();
    }
    if (!icon_.empty()) {
        if (GObject* i = iconObject_.get()) i->SetIcon(icon_);
    }
}

void TitleIconParts::SetTitle(std::string_view title) {
    title_.assign(title);
    if (GObject* t = titleObject_.get()) t->SetText(title_);
}

void TitleIconParts::SetIcon(std::string_view url) {
    icon_.assign(url);
    if (GObject* i = iconObject_.get()) i->SetIcon(icon_);
}

Color TitleIconParts::titleColor() const {
    if (GObject* t = titleObject_.get()) return t->color();
    return Color{};
}

void TitleIconParts::SetTitleColor(Color c) {
    if (GObject* t = titleObject_.get()) t->SetColor(c);
}

void TitleIconParts::SetTitleFontSize(float size) {
    if (auto* t = titleObject_.as<GTextField>()) t->SetFontSize(size);
}

}  // namespace gui
