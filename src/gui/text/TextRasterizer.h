#pragma once
// Paints shaped text into an RGBA surface: shadow, then outline, then fill, each run in its own colours.
#include <SDL.h>

#include <span>
#include <vector>

#include "gui/text/TextShaper.h"

namespace gui {

class TextRasterizer {
  public:
    // Extra pixels around the content box for outlines and shadows (left/top are where the content starts).
    struct Padding {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    // Grows with ink that reaches outside the content box (Arabic dots below the line, overhanging
    // italics), so nothing is cut off while lines keep the spacing of the run's own font.
    static Padding PaddingFor(const ShapedText& text, std::span<const TextRun> runs, float scale);
    // A new surface of exactly width x height pixels (caller frees it); nullptr when it cannot be made.
    SDL_Surface* Paint(const ShapedText& text, std::span<const TextRun> runs, float scale, int width,
                       int height, const Padding& pad);

  private:
    enum class Layer { Shadow, Stroke, Fill };
    void PaintLayer(const ShapedText& text, std::span<const TextRun> runs, float scale, Layer layer, float ox,
                    float oy);
    void Blend(int x, int y, float coverage, Color c);

    int width_ = 0, height_ = 0;
    std::vector<float> pixels_;  // premultiplied RGBA
};

}  // namespace gui
