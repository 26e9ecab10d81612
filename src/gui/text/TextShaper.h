#pragma once
// Turns rich-text runs into positioned glyphs: UTF-8 decoding, per-character font fallback, bidi levels,
// HarfBuzz shaping, line breaking (spaces; anywhere between CJK characters) and line placement. Positions
// are in pixels at the requested scale; nothing is rasterised here.
#include <hb.h>

#include <span>
#include <vector>

#include "gui/text/FontFace.h"
#include "gui/text/TextLayout.h"

namespace gui {

struct ShapedGlyph {
    FontFace* face;
    uint32_t glyph;
    float x, y;  // pen position on the baseline, pixels from the content's top-left
    float pixelSize;
    int run;
    int cluster;  // index of the first character it draws, in logical order over all runs
};

struct ShapedBox {  // inline images and underlines, pixels from the content's top-left
    int run;
    float x, y, w, h;
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedBox> images;
    std::vector<ShapedBox> underlines;
    float width = 0, height = 0;  // content box, pixels
    int lines = 0;
    int unresolved = 0;  // characters no face could draw
};

class TextShaper {
  public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    void Shape(std::span<const TextRun> runs, float scale, ShapedText& out);

  private:
    struct Item {
        int start, end;  // logical characters [start, end)
        int run;
        FontFace* face;
        uint8_t level;
        int glyphStart, glyphEnd;  // into glyphs_, HarfBuzz (visual) order
    };
    struct Glyph {
        uint32_t id;
        int cluster;  // logical character index
        float advance, offsetX, offsetY;
    };
    struct RunInfo {
        float pixelSize;
        float ascent, descent;
        FontFace* primary;
        const std::vector<FontRegistry::Face>* chain;
    };

    void Decode(std::span<const TextRun> runs);
    void ChooseFaces(int cjkRegion, ShapedText& out);
    void ShapeParagraph(int start, int end, std::span<const TextRun> runs, float scale, ShapedText& out);
    void EmitLine(int start, int end, std::span<const TextRun> runs, float scale, ShapedText& out);
    bool CanBreakBefore(int i) const;

    hb_buffer_t* buffer_;
    std::vector<uint32_t> text_;
    std::vector<int> charRun_;
    std::vector<FontFace*> charFace_;
    std::vector<uint8_t> levels_;
    std::vector<float> advance_;
    std::vector<uint8_t> clusterStart_;
    std::vector<Item> items_;
    std::vector<Glyph> glyphs_;
    std::vector<RunInfo> runInfo_;
    std::vector<int> segOrder_;
    std::vector<uint8_t> segLevels_;
    struct LineRange {
        int glyphStart, glyphEnd, imageStart, imageEnd, underlineStart, underlineEnd;
        float width;
    };
    std::vector<LineRange> lines_;
    float penY_ = 0;
    float maxWidthPx_ = 0;
    float lineSpacingPx_ = 0;
    hb_language_t cjkLanguage_ = nullptr;
};

}  // namespace gui
