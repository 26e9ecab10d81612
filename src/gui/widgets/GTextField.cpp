/*
 * Shows text in one style, with size and texture worked out late and kept. Setters that affect the
 * layout go through MarkChanged, which drops the cached size and wrap width and resizes an
 * auto-sized box at once; textWidth and textHeight measure again on demand, and DrawLaidOut
 * rebuilds the texture when it is stale or the content scale differs. MeasureText, MeasureWrapped
 * and Relayout are virtual, so a derived field can supply other content while this flow stays the
 * same.
 */
#include "gui/widgets/GTextField.h"

#include <algorithm>

#include "gui/render/Renderer.h"
#include "gui/scene/UIContentScaler.h"

namespace gui {

void GTextField::MarkChanged() {
    // The caches are dropped before ApplyAutoSize because it measures straight away and would
    // otherwise size the box to the old text.
    dirty_ = true;
    measured_ = false;
    shrinkWrap_ = -1;
    ApplyAutoSize();
}

void GTextField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    MarkChanged();
}

void GTextField::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    MarkChanged();
}

void GTextField::SetFontSize(float size) {
    if (size == style_.size) return;
    style_.size = size;
    MarkChanged();
}

void GTextField::SetFont(std::string font) {
    if (font == style_.font) return;
    style_.font = std::move(font);
    MarkChanged();
}

void GTextField::SetColor(Color c) {
    if (c == style_.color) return;
    style_.color = c;
    // Colour does not alter the size, so the texture is redrawn but the measurement is kept.
    dirty_ = true;
}

void GTextField::SetAlign(HAlign align) {
    if (align == style_.align) return;
    style_.align = align;
    dirty_ = true;
}

void GTextField::SetVAlign(VAlign valign) {
    // Needs no flag: the vertical offset is worked out in each draw.
    style_.valign = valign;
}

void GTextField::SetSingleLine(bool single) {
    if (single == style_.singleLine) return;
    style_.singleLine = single;
    MarkChanged();
}

void GTextField::SetStroke(float width, Color color) {
    style_.strokeWidth = width;
    style_.strokeColor = color;
    MarkChanged();
}

void GTextField::SetShadow(bool on, Color color, float dx, float dy) {
    style_.shadow = on;
    style_.shadowColor = color;
    style_.shadowX = dx;
    style_.shadowY = dy;
    MarkChanged();
}

void GTextField::SetAutoSize(AutoSize autoSize) {
    autoSize_ = autoSize;
    MarkChanged();
}

TextStyle GTextField::LayoutStyle() const {
    TextStyle s = style_;
    if (autoSize_ == AutoSize::Shrink && !s.singleLine)
        s.maxWidth = std::max(shrinkWrap_, 0.0f);
    else
        s.maxWidth =
            (s.singleLine || autoSize_ == AutoSize::Both || autoSize_ == AutoSize::Shrink) ? 0 : width();
    return s;
}

void GTextField::PrepareShrinkWrap() {
    if (shrinkWrap_ >= 0) return;
    // Zero marks the choice as made and is also the fallback, one unwrapped line, when no step
    // fits.
    shrinkWrap_ = 0;
    if (autoSize_ != AutoSize::Shrink || style_.singleLine || width() <= 0 || height() <= 0) return;
    // Try ever smaller sizes: at scale s the text wraps at width / s and must fit the box once scaled.
    float s = 1;
    // For a box 100 wide the tries are 100, 111.1, 123.5 and so on up to about 209, at scales from
    // 1 down to 0.48. The first fit wins, which is the largest scale tried that fits.
    for (int step = 0; step < 8; ++step, s *= 0.9f) {
        float w = 0, h = 0;
        MeasureWrapped(width() / s, w, h);
        if (w * s <= width() + 0.5f && h * s <= height() + 0.5f) {
            shrinkWrap_ = width() / s;
            return;
        }
    }
}

void GTextField::MeasureWrapped(float maxWidth, float& width, float& height) {
    TextStyle s = style_;
    s.maxWidth = maxWidth;
    TextLayout::Measure(text_, s, width, height);
}

void GTextField::OnSizeChanged(float oldWidth, float oldHeight) {
    // ApplyAutoSize is setting the box from the text; reacting here would throw away the
    // measurement it has just made.
    if (sizing_) return;
    if (width() != oldWidth || height() != oldHeight) shrinkWrap_ = -1;
    // A shrinking field of several lines wraps again when its box changes in either direction.
    const bool rewrap = autoSize_ == AutoSize::Shrink && !style_.singleLine && height() != oldHeight;
    if (width() != oldWidth || rewrap) {
        dirty_ = true;
        measured_ = false;
        // The new width changes the wrapping and so the height the box needs.
        if (autoSize_ == AutoSize::Height) ApplyAutoSize();
    }
}

float GTextField::drawnFontSize() {
    float scale = 1;
    if (autoSize_ == AutoSize::Shrink && width() > 0 && height() > 0) {
        const float w = textWidth(), h = textHeight();
        // Text 200 by 40 in a box 100 by 30 gives min(1, 0.5, 0.75), so a size of 24 is drawn at
        // 12.
        if (w > 0 && h > 0) scale = std::min({1.0f, width() / w, height() / h});
    }
    return style_.size * scale;
}

float GTextField::textWidth() {
    if (!measured_) {
        MeasureText(textWidth_, textHeight_);
        measured_ = true;
    }
    return textWidth_;
}

float GTextField::textHeight() {
    // Called for its side effect: one measurement fills both sizes.
    textWidth();
    return textHeight_;
}

void GTextField::ApplyAutoSize() {
    if (autoSize_ != AutoSize::Both && autoSize_ != AutoSize::Height) return;
    const float w = textWidth(), h = textHeight();
    sizing_ = true;
    if (autoSize_ == AutoSize::Both) {
        SetSize(w, h);
    } else {
        SetSize(width(), h);
    }
    sizing_ = false;
}

void GTextField::MeasureText(float& width, float& height) {
    PrepareShrinkWrap();
    TextLayout::Measure(text_, LayoutStyle(), width, height);
}

void GTextField::Relayout(float contentScale) {
    PrepareShrinkWrap();
    const TextLayout::Result& r = TextLayout::Layout(text_, LayoutStyle(), contentScale);
    texture_ = r.texture;
    textWidth_ = r.width;
    textHeight_ = r.height;
    // The layout yields the size as well, so textWidth need not measure again.
    measured_ = true;
}

void GTextField::DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {
    DrawLaidOut(ctx, toScreen, alpha, grayed);
}

void GTextField::DrawLaidOut(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {
    if (text_.empty()) return;
    if (dirty_ || laidScale_ != ctx.contentScale) {
        Relayout(ctx.contentScale);
        dirty_ = false;
        laidScale_ = ctx.contentScale;
    }
    if (!texture_ || textWidth_ <= 0 || textHeight_ <= 0) return;
    float w = textWidth_, h = textHeight_;
    if (autoSize_ == AutoSize::Shrink && width() > 0 && height() > 0) {
        const float s = std::min({1.0f, width() / w, height() / h});
        w *= s;
        h *= s;
    }
    float x = 0, y = 0;
    if (style_.align == HAlign::Center) x = (width() - w) * 0.5f;
    if (style_.align == HAlign::Right) x = width() - w;
    if (style_.valign == VAlign::Middle) y = (height() - h) * 0.5f;
    if (style_.valign == VAlign::Bottom) y = height() - h;
    const Color tint = grayed ? Color{200, 200, 200, 255} : Color{};
    ctx.renderer.DrawTexture(texture_, Rect{}, toScreen * Affine::Translate(x, y), w, h, tint, alpha);
}

}  // namespace gui
