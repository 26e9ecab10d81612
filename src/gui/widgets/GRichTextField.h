#pragma once
// Text with inline markup: "[color=#RRGGBB]..[/color]", "[size=N]..[/size]", "[b]", "[i]", "[u]" and
// inline images "<img src='ui://Package/item'/>". Unknown tags stay as typed.
#include <vector>

#include "gui/widgets/GTextField.h"
#include "gui/widgets/ImageSource.h"

namespace gui {

class GRichTextField : public GTextField {
  public:
    const char* typeName() const override { return "richtext"; }
    void SetText(std::string_view text) override;
    // The markup parsed into styled runs (the field's style is the base of every run).
    static std::vector<TextRun> ParseMarkup(std::string_view markup, const TextStyle& base);
    const std::vector<TextRun>& runs();

  protected:
    void DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) override;
    void Relayout(float contentScale) override;
    void MeasureText(float& width, float& height) override;
    void MeasureWrapped(float maxWidth, float& width, float& height) override;

  private:
    void Reparse();
    std::vector<TextRun> runs_;
    bool runsDirty_ = true;
    TextStyle runsStyle_;
    struct InlineImage {
        ImageSource source;
        float x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<InlineImage> images_;
};

}  // namespace gui
