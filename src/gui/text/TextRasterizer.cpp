/*
 * Turns glyphs and boxes already placed by the shaper into pixels. PaddingFor first measures, in
 * design units, how much room outlines, shadows and overhanging ink need around the content box.
 * Paint then takes the final pixel size and that padding, composites three PaintLayer passes into
 * a float canvas through Blend, and converts the canvas to 8-bit pixels. The canvas and its size
 * are members set by Paint, so one object must not paint from two threads at once.
 */
#include "gui/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace gui {

TextRasterizer::Padding TextRasterizer::PaddingFor(const ShapedText& text, std::span<const TextRun> runs,
                                                   float scale) {
    float stroke = 0, left = 0, top = 0, right = 0, bottom = 0;
    for (const TextRun& r : runs) {
        stroke = std::max(stroke, r.style.strokeWidth);
        if (r.style.shadow) {
            // A shadow is as wide as the outlined text, so its reach is offset plus stroke. With
            // shadowX 2 and strokeWidth 3 it needs 5 on the right and 1 on the left.
            float sx = r.style.shadowX + r.style.strokeWidth, sy = r.style.shadowY + r.style.strokeWidth;
            right = std::max(right, sx), bottom = std::max(bottom, sy);
            left = std::max(left, -r.style.shadowX + r.style.strokeWidth);
            top = std::max(top, -r.style.shadowY + r.style.strokeWidth);
        }
    }
    // One pixel of air so antialiased edges are never cut by the texture border.
    float air = 1.0f / scale;
    Padding p;
    p.left = std::max(stroke, left) + air;
    p.top = std::max(stroke, top) + air;
    p.right = std::max(stroke, right) + air;
    p.bottom = std::max(stroke, bottom) + air;
    // The ink box starts as the content box, so ink inside it adds nothing. Ink is measured in
    // pixels without stroke, which is added below: at scale 2 with stroke 1, ink 6 pixels past the
    // right edge needs 6 / 2 + 1 + 0.5 = 4.5 design units.
    float inkLeft = 0, inkTop = 0, inkRight = text.width, inkBottom = text.height;
    for (const ShapedGlyph& g : text.glyphs) {
        const GlyphBitmap& bm = g.face->Glyph(g.glyph, g.pixelSize, 0);
        if (bm.width == 0) continue;
        float x0 = std::round(g.x) + float(bm.left), y0 = std::round(g.y) - float(bm.top);
        inkLeft = std::min(inkLeft, x0);
        inkTop = std::min(inkTop, y0);
        inkRight = std::max(inkRight, x0 + float(bm.width));
        inkBottom = std::max(inkBottom, y0 + float(bm.height));
    }
    float strokeAir = stroke + air;
    p.left = std::max(p.left, -inkLeft / scale + strokeAir);
    p.top = std::max(p.top, -inkTop / scale + strokeAir);
    p.right = std::max(p.right, (inkRight - text.width) / scale + strokeAir);
    p.bottom = std::max(p.bottom, (inkBottom - text.height) / scale + strokeAir);
    return p;
}

// Source-over on premultiplied values: opaque white at half coverage over an empty pixel stores
// 0.5 in all four channels. The bounds test clips ink outside the canvas, which would otherwise
// index outside pixels_.
void TextRasterizer::Blend(int x, int y, float coverage, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    float a = coverage * (float(c.a) / 255.0f);
    float* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    float keep = 1 - a;
    p[0] = float(c.r) / 255.0f * a + p[0] * keep;
    p[1] = float(c.g) / 255.0f * a + p[1] * keep;
    p[2] = float(c.b) / 255.0f * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void TextRasterizer::PaintLayer(const ShapedText& text, std::span<const TextRun> runs, float scale,
                                Layer layer, float ox, float oy) {
    for (const ShapedGlyph& g : text.glyphs) {
        const TextStyle& st = runs[size_t(g.run)].style;
        float strokePx = st.strokeWidth * scale;
        float dx = 0, dy = 0;
        Color color = st.color;
        bool useStroke = false;
        if (layer == Layer::Shadow) {
            if (!st.shadow) continue;
            dx = st.shadowX * scale, dy = st.shadowY * scale;
            color = st.shadowColor;
            useStroke = strokePx > 0;
        } else if (layer == Layer::Stroke) {
            if (strokePx <= 0) continue;
            color = st.strokeColor;
            useStroke = true;
        }
        const GlyphBitmap& bm = g.face->Glyph(g.glyph, g.pixelSize, useStroke ? strokePx : 0);
        if (bm.width == 0) continue;
        // Glyphs land on whole pixels because their coverage is used without resampling. The
        // bitmap's top counts upwards from the baseline, hence the subtraction.
        int x0 = int(std::lround(ox + g.x + dx)) + bm.left;
        int y0 = int(std::lround(oy + g.y + dy)) - bm.top;
        for (int y = 0; y < bm.height; ++y) {
            const uint8_t* row = &bm.coverage[size_t(y) * size_t(bm.width)];
            for (int x = 0; x < bm.width; ++x)
                if (row[x]) Blend(x0 + x, y0 + y, float(row[x]) / 255.0f, color);
        }
    }
    for (const ShapedBox& u : text.underlines) {
        const TextStyle& st = runs[size_t(u.run)].style;
        float grow = 0, dx = 0, dy = 0;
        Color color = st.color;
        if (layer == Layer::Shadow) {
            if (!st.shadow) continue;
            dx = st.shadowX * scale, dy = st.shadowY * scale, color = st.shadowColor,
            grow = st.strokeWidth * scale;
        } else if (layer == Layer::Stroke) {
            if (st.strokeWidth <= 0) continue;
            color = st.strokeColor, grow = st.strokeWidth * scale;
        }
        float x0 = ox + u.x + dx - grow, x1 = ox + u.x + u.w + dx + grow;
        float y0 = oy + u.y + dy - grow, y1 = oy + u.y + u.h + dy + grow;
        // Fractional edges become partial coverage instead of being rounded: a bar from y 10.25 to
        // 11.5 covers row 10 by 0.75 and row 11 by 0.5.
        for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y) {
            float cy = std::clamp(std::min(y1, float(y + 1)) - std::max(y0, float(y)), 0.0f, 1.0f);
            for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
                float cx = std::clamp(std::min(x1, float(x + 1)) - std::max(x0, float(x)), 0.0f, 1.0f);
                Blend(x, y, cx * cy, color);
            }
        }
    }
}

SDL_Surface* TextRasterizer::Paint(const ShapedText& text, std::span<const TextRun> runs, float scale,
                                   int width, int height, const Padding& pad) {
    if (width <= 0 || height <= 0) return nullptr;
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * size_t(height) * 4, 0.0f);
    float ox = pad.left * scale, oy = pad.top * scale;
    // Each pass covers all runs before the next begins, so one run's outline cannot hide a
    // neighbour's fill.
    PaintLayer(text, runs, scale, Layer::Shadow, ox, oy);
    PaintLayer(text, runs, scale, Layer::Stroke, ox, oy);
    PaintLayer(text, runs, scale, Layer::Fill, ox, oy);

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        const float* src = &pixels_[size_t(y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x, src += 4) {
            // Dividing by alpha undoes the premultiplication: 0.25 stored with alpha 0.5 becomes
            // 0.5, written as 128. Zero alpha is handled apart to avoid dividing by zero.
            float a = src[3];
            uint8_t* p = row + x * 4;
            if (a <= 0.0f) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            // Straight alpha, as SDL's blend mode expects.
            p[0] = uint8_t(std::lround(std::clamp(src[0] / a, 0.0f, 1.0f) * 255));
            p[1] = uint8_t(std::lround(std::clamp(src[1] / a, 0.0f, 1.0f) * 255));
            p[2] = uint8_t(std::lround(std::clamp(src[2] / a, 0.0f, 1.0f) * 255));
            p[3] = uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    }
    return s;
}

}  // namespace gui
