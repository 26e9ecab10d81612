// Translucent shapes must cover every pixel of their interior exactly once: a pixel drawn twice
// blends twice and shows as a seam, one left out shows as a gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "RenderTestCanvas.h"

namespace gui {
namespace {

using test::RenderTestCanvas;

const Color kBg{40, 80, 120, 255};
const Color kPaint{240, 200, 40, 255};
constexpr float kAlpha = 0.5f;  // 128 of 255

// Signed distance (local units, negative inside) to a w x h rectangle with corner radius r.
float RoundedRectDistance(float x, float y, float w, float h, float r) {
    const float qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float EllipseDistance(float x, float y, float w, float h) {
    // Radial estimate: exact enough a pixel or more away from the outline.
    const float nx = (x - w / 2) / (w / 2), ny = (y - h / 2) / (h / 2);
    const float k = std::hypot(nx, ny);
    return (k - 1) * std::min(w, h) / 2;
}

struct Shape {
    const char* name;
    Affine toScreen;
    float w, h, radius;  // radius < 0: an ellipse
};

// Every pixel whose centre lies two pixels or more inside the outline has the one blended colour, every
// pixel two or more outside keeps the background, and none has more paint than one layer gives. (SDL's
// software rasteriser snaps vertices to whole pixels, so the soft edge may sit up to a pixel and a half
// off the true outline.)
void ExpectCoveredOnce(RenderTestCanvas& canvas, int cw, int ch, const Shape& s, const std::string& what) {
    const float a = float(std::lround(kAlpha * 255)) / 255;
    auto mix = [&](uint8_t paint, uint8_t bg) { return float(paint) * a + float(bg) * (1 - a); };
    const Affine& m = s.toScreen;
    const float det = m.a * m.d - m.b * m.c;
    const float scale = std::sqrt(std::fabs(det));
    int uneven = 0, spilt = 0, doubled = 0;
    std::string first;
    auto note = [&](const char* kind, int x, int y, Color p) {
        if (first.empty())
            first = std::string(kind) + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                    std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
    };
    for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) {
            // The pixel centre in local units.
            const float px = float(x) + 0.5f - m.tx, py = float(y) + 0.5f - m.ty;
            const float lx = (m.d * px - m.c * py) / det, ly = (-m.b * px + m.a * py) / det;
            const float d = (s.radius < 0 ? EllipseDistance(lx, ly, s.w, s.h)
                                          : RoundedRectDistance(lx, ly, s.w, s.h, s.radius)) *
                            scale;
            const Color p = canvas.Pixel(x, y);
            const float paint = float(p.r - kBg.r) / float(kPaint.r - kBg.r);
            if (paint > a + 0.02f) {
                ++doubled;
                note("painted twice", x, y, p);
            }
            if (d <= -2 &&
                (std::fabs(p.r - mix(kPaint.r, kBg.r)) > 2 || std::fabs(p.g - mix(kPaint.g, kBg.g)) > 2 ||
                 std::fabs(p.b - mix(kPaint.b, kBg.b)) > 2)) {
                ++uneven;
                note("uneven inside", x, y, p);
            }
            if (d >= 2 && !(p == kBg)) {
                ++spilt;
                note("painted outside", x, y, p);
            }
        }
    }
    EXPECT_EQ(uneven + spilt + doubled, 0) << s.name << " (" << what << "): " << uneven << " uneven, "
                                           << spilt << " outside, " << doubled << " twice; first " << first;
}

TEST(RenderCoverage, TranslucentShapesBlendEveryInteriorPixelOnce) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    const Shape shapes[] = {
        {"pill", Affine::Translate(20, 30), 200, 60, 30},
        {"rounded rect", Affine::Translate(20, 30), 200, 60, 20},
        {"rounded rect at a sub-pixel offset", Affine::Translate(20.6f, 30.7f), 198.95f, 59.6f, 20},
        {"vertical pill", Affine::Translate(100, 10), 60, 200, 30},
        {"odd-sized pill", Affine::Translate(20, 30), 201, 61, 30.5f},
        {"pill at a sub-pixel offset", Affine::Translate(20.25f, 30.5f), 200, 60, 30},
        {"odd pill at a sub-pixel offset", Affine::Translate(19.75f, 30.25f), 199, 59, 29.5f},
        {"scaled pill", Affine::Translate(20.5f, 30) * Affine::Scale(1.5f, 1.5f), 140, 41, 20.5f},
        {"round square", Affine::Translate(60, 10), 100, 100, 50},
        // Never upright: always drawn from geometry.
        {"rotated pill", Affine::Translate(150, 10) * Affine::Rotate(kQuarterTurn), 200, 60, 30},
        {"tilted pill", Affine::Translate(40, 40) * Affine::Rotate(0.3f), 180, 50, 25},
        {"ellipse", Affine::Translate(20.5f, 30), 200, 61, -1},
    };
    constexpr int kW = 240, kH = 220;
    for (const Shape& s : shapes) {
        RenderTestCanvas canvas(kW, kH);
        Renderer r(canvas.sdl());
        // The first frame draws from geometry; upright shapes seen again draw from a cached mask.
        for (int frame = 0; frame < 3; ++frame) {
            r.BeginFrame(kBg);
            if (s.radius < 0)
                r.FillEllipse(s.toScreen, s.w, s.h, kPaint, kAlpha);
            else
                r.FillRect(s.toScreen, s.w, s.h, kPaint, kAlpha, s.radius);
            r.EndFrame();
            if (frame != 1) ExpectCoveredOnce(canvas, kW, kH, s, frame == 0 ? "first frame" : "third frame");
        }
    }
}

}  // namespace
}  // namespace gui
