#pragma once
// One loaded font face: HarfBuzz for shaping and coverage, FreeType for glyph bitmaps, which are cached per
// (glyph, size, outline width) so steady text never rasterises twice. Faces load lazily on first use and
// stay for the process (the files are memory-mapped, so even the large CJK collections cost little).
#include <hb.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gui/text/FontRegistry.h"

namespace gui {

struct GlyphBitmap {
    int left = 0, top = 0;  // offset of the bitmap from the pen position (top: up from the baseline)
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

class FontFace {
  public:
    // nullptr (logged once) when the file cannot be read as a font.
    static FontFace* Get(const FontRegistry::Face& face);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasGlyph(uint32_t codepoint) const;
    // The HarfBuzz font scaled so positions come out in 1/64 pixel at pixelSize.
    hb_font_t* Shaping(float pixelSize);
    void VerticalMetrics(float pixelSize, float& ascent, float& descent) const;  // pixels, both positive
    // strokePx > 0: the outline ring of that radius instead of the filled glyph.
    const GlyphBitmap& Glyph(uint32_t glyphId, float pixelSize, float strokePx);
    const FontRegistry::Face& face() const { return face_; }
    static void DropGlyphCaches();  // frees every cached glyph bitmap

  private:
    struct Impl;
    FontFace(const FontRegistry::Face& face, std::unique_ptr<Impl> impl);
    FontRegistry::Face face_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gui
