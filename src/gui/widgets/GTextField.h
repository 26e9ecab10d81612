#pragma once
// Text in one style. Laid out by the text service; the rendered texture is kept until the text,
// the style or the content scale changes, so a steady frame re-renders nothing.
#include <string>
#include <vector>

#include "gui/scene/GObject.h"
#include "gui/text/TextLayout.h"
#include "gui/widgets/WidgetTypes.h"

namespace gui {

class GTextField : public GObject {
  public:
    const char* typeName() const override { return "text"; }

    const std::string& text() const override { return text_; }
    void SetText(std::string_view text) override;
    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetFont(std::string font);
    Color color() const override { return style_.color; }
    void SetColor(Color c) override;
    void SetAlign(HAlign align);
    void SetVAlign(VAlign valign);
    void SetSingleLine(bool single);
    void SetStroke(float width, Color color);
    void SetShadow(bool on, Color color, float dx, float dy);
    AutoSize autoSize() const { return autoSize_; }
    void SetAutoSize(AutoSize autoSize);
    // Size of the laid-out text in design units.
    float textWidth();
    float textHeight();
    // The font size the text is drawn at: its style's, less what a shrinking field takes off to fit.
    float drawnFontSize();

  protected:
    void DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) override;
    void OnSizeChanged(float oldWidth, float oldHeight) override;
    virtual void Relayout(float contentScale);
    virtual void MeasureText(float& width, float& height);
    // Size of the text laid out with lines wrapped at maxWidth (0: no wrapping).
    virtual void MeasureWrapped(float maxWidth, float& width, float& height);
    // A shrinking field of several lines wraps its text before it shrinks it: this picks the wrap
    // width that lets the text stay largest inside the box (0: one line, scaled to fit).
    void PrepareShrinkWrap();
    void MarkChanged();
    void ApplyAutoSize();
    // Style as handed to the layout: wrapping follows the box unless the box follows the text.
    TextStyle LayoutStyle() const;
    void DrawLaidOut(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed);

    std::string text_;
    TextStyle style_;
    AutoSize autoSize_ = AutoSize::None;
    bool dirty_ = true;
    bool measured_ = false;
    float laidScale_ = 0;
    TextureRef texture_;
    float textWidth_ = 0, textHeight_ = 0;
    bool sizing_ = false;
    float shrinkWrap_ = -1;  // < 0: to be chosen again
};

}  // namespace gui
