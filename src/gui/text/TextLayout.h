#pragma once
// Shaped (HarfBuzz), bidi-ordered, wrapped and rasterised text, cached by (runs, scale).
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "gui/render/Types.h"

namespace gui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font;  // registry name; "" = default
    float size = 28;   // design units
    Color color;
    bool bold = false, italic = false, underline = false;
    float strokeWidth = 0;
    Color strokeColor{0, 0, 0, 255};
    bool shadow = false;
    Color shadowColor{0, 0, 0, 128};
    float shadowX = 2, shadowY = 2;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    float lineSpacing = 4;  // extra design units between lines
    bool singleLine = false;
    float maxWidth = 0;  // design units; 0 = no wrapping
    bool operator==(const TextStyle&) const = default;
};

// One run of rich text: text with its own style, or an inline image (the caller resolves the loader
// address to a file path; imageWidth/Height in design units).
struct TextRun {
    std::string text;
    TextStyle style;
    std::filesystem::path imageFile;
    float imageWidth = 0, imageHeight = 0;
    bool operator==(const TextRun&) const = default;
};

class TextLayout {
  public:
    struct Result {
        TextureRef texture;           // may be null for empty text
        float width = 0, height = 0;  // design units of the laid-out text block
        struct Image {
            std::filesystem::path file;
            float x, y, w, h;
        };  // inline images to draw at (x,y) design units
        std::vector<Image> images;
        int lines = 0;             // laid-out line count
        int unresolvedGlyphs = 0;  // characters no font in the chain could draw
    };
    // contentScale: pixels per design unit (glyphs rasterised at size*scale for crispness).
    static const Result& Layout(std::span<const TextRun> runs, float contentScale);
    static const Result& Layout(const std::string& text, const TextStyle& style, float contentScale);
    static void Measure(const std::string& text, const TextStyle& style, float& width, float& height);
    static int rendersThisFrame();  // text re-renders since the last ResetFrameCounters()
    static void ResetFrameCounters();
    static int cachedEntries();
    static void Purge();  // drop entries unused since the last Purge
};

}  // namespace gui
