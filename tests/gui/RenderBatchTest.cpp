#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <span>

#include "RenderTestCanvas.h"

namespace gui {
namespace {

using test::RenderTestCanvas;

const Color kBg{0, 0, 0, 255};
const Color kRed{255, 0, 0, 255};
const Color kGreen{0, 255, 0, 255};
const Color kBlue{0, 0, 255, 255};

TextureRef WhiteTexture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    TextureRef tex = TextureCache::Instance().FromSurface(s);
    SDL_FreeSurface(s);
    return tex;
}

// Red, green, red: each overlaps the one before, so only the draw order decides the overlap colours.
void DrawRedGreenRed(Renderer& r, const std::function<void(float x, Color c)>& quad) {
    quad(10, kRed);
    quad(30, kGreen);
    quad(50, kRed);
    r.EndFrame();
}

TEST(RenderBatch, OverlapsKeepTheirDrawOrder) {
    struct Case {
        const char* name;
        std::function<void(Renderer&, const TextureRef&, float, Color)> draw;
        int calls;
    };
    const Case cases[] = {
        // One texture: all three quads travel in one submission.
        {"same texture",
         [](Renderer& r, const TextureRef& t, float x, Color c) {
             r.DrawTexture(t, Rect{}, Affine::Translate(x, 10), 30, 30, c, 1);
         },
         1},
        // Opaque plain rectangles share a batch too.
        {"plain rects",
         [](Renderer& r, const TextureRef&, float x, Color c) {
             r.FillRect(Affine::Translate(x, 10), 30, 30, c, 1);
         },
         1},
        // A soft-edged shape is an opaque interior and a blended edge ring: two states per shape.
        {"rounded rects",
         [](Renderer& r, const TextureRef&, float x, Color c) {
             r.FillRect(Affine::Translate(x, 10), 30, 30, c, 1, 4);
         },
         6},
        // Texture, solid, texture: every change of state is its own submission, in order.
        {"alternating state",
         [](Renderer& r, const TextureRef& t, float x, Color c) {
             if (x == 30)
                 r.FillRect(Affine::Translate(x, 10), 30, 30, c, 1);
             else
                 r.DrawTexture(t, Rect{}, Affine::Translate(x, 10), 30, 30, c, 1);
         },
         3},
    };
    for (const Case& c : cases) {
        RenderTestCanvas canvas(100, 50);
        TextureRef tex = WhiteTexture();
        Renderer r(canvas.sdl());
        r.BeginFrame(kBg);
        DrawRedGreenRed(r, [&](float x, Color col) { c.draw(r, tex, x, col); });
        EXPECT_EQ(r.drawCalls(), c.calls) << c.name;
        EXPECT_TRUE(canvas.Near(20, 25, kRed)) << c.name;    // first red alone
        EXPECT_TRUE(canvas.Near(35, 25, kGreen)) << c.name;  // green over the first red
        EXPECT_TRUE(canvas.Near(55, 25, kRed)) << c.name;    // the last red over green
        EXPECT_TRUE(canvas.Near(75, 25, kRed)) << c.name;
        EXPECT_TRUE(canvas.Near(90, 25, kBg)) << c.name;
    }
}

TEST(RenderBatch, RunOfSameTextureQuadsIsOneSubmission) {
    RenderTestCanvas canvas(200, 20);
    TextureRef a = WhiteTexture();
    TextureRef b = WhiteTexture();
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    for (int i = 0; i < 20; ++i) r.DrawTexture(a, Rect{}, Affine::Translate(10.0f * i, 0), 8, 8, kBlue, 1);
    EXPECT_EQ(r.drawCalls(), 0);  // still queued
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), 1);
    EXPECT_TRUE(canvas.Near(194, 4, kBlue));
    // Alternating textures cannot share a submission.
    r.BeginFrame(kBg);
    for (int i = 0; i < 20; ++i)
        r.DrawTexture(i % 2 ? b : a, Rect{}, Affine::Translate(10.0f * i, 0), 8, 8, kBlue, 1);
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), 20);
    // Additive sprites of the same texture are a different blend state: a new submission.
    r.BeginFrame(kBg);
    r.DrawTexture(a, Rect{}, Affine::Identity(), 8, 8, kBlue, 1);
    const Renderer::Sprite spark{50, 10, 6, 0, kRed};
    r.DrawSprites(a, std::span(&spark, 1), Affine::Identity(), 1, true);
    r.DrawTexture(a, Rect{}, Affine::Translate(100, 0), 8, 8, kBlue, 1);
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), 3);
    EXPECT_TRUE(canvas.Near(50, 10, kRed));
    EXPECT_TRUE(canvas.Near(104, 4, kBlue));
}

TEST(RenderBatch, ClipChangeSubmitsWhatWasQueuedUnderTheOldClip) {
    RenderTestCanvas canvas(64, 64);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    r.FillRect(Affine::Identity(), 64, 32, kRed, 1);  // unclipped, still queued when the clip comes
    r.PushClip(Affine::Translate(0, 0), 16, 64);
    r.FillRect(Affine::Identity(), 64, 60, kGreen, 1);
    r.PushClip(Affine::Translate(0, 0), 16, 64);  // the same rectangle again: nothing to submit
    r.FillRect(Affine::Translate(0, 40), 64, 8, kBlue, 1);
    r.PopClip();
    r.PopClip();
    r.FillRect(Affine::Translate(0, 56), 64, 8, kBlue, 1);
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), 3);
    EXPECT_TRUE(canvas.Near(40, 10, kRed));
    EXPECT_TRUE(canvas.Near(8, 10, kGreen));
    EXPECT_TRUE(canvas.Near(40, 40, kBg));
    EXPECT_TRUE(canvas.Near(8, 44, kBlue));
    EXPECT_TRUE(canvas.Near(40, 44, kBg));
    EXPECT_TRUE(canvas.Near(40, 60, kBlue));
}

TEST(RenderBatch, OffCanvasAndInvisibleDrawsSubmitNothing) {
    RenderTestCanvas canvas(64, 64);
    TextureRef tex = WhiteTexture();
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    r.FillRect(Affine::Translate(-100, 10), 50, 10, kRed, 1, 4);
    r.FillEllipse(Affine::Translate(70, 0), 20, 20, kRed, 1);
    r.DrawTexture(tex, Rect{}, Affine::Translate(0, 80), 20, 20, Color{}, 1);
    r.FillRect(Affine::Identity(), 64, 64, Color{255, 0, 0, 0}, 1);  // fully transparent colour
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), 0);
    EXPECT_EQ(canvas.CountNot(kBg), 0);
    // Partly on the canvas still draws.
    r.FillRect(Affine::Translate(-40, 0), 50, 10, kRed, 1);
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), 1);
    EXPECT_TRUE(canvas.Near(5, 5, kRed));
}

TEST(RenderBatch, BrokenTransformsDrawNothing) {
    // A NaN or infinite transform (a bad animation value) must neither crash nor paint; three frames so
    // that shapes seen again also go through the mask cache.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Affine broken[] = {Affine::Translate(nan, 10), Affine::Translate(10, inf), Affine::Scale(inf, inf),
                       Affine::Translate(1e30f, -1e30f)};
    RenderTestCanvas canvas(64, 64);
    Renderer r(canvas.sdl());
    for (int frame = 0; frame < 3; ++frame) {
        r.BeginFrame(kBg);
        for (const Affine& m : broken) {
            r.FillRect(m, 100, 100, kRed, 1);  // large and opaque: the plain fill path
            r.FillRect(m, 30, 20, kRed, 0.5f, 10);
            r.FillEllipse(m, 30, 20, kRed, 1);
        }
        r.FillRect(Affine::Translate(4, 4), 20, 20, kGreen, 1, 6);
        r.EndFrame();
        EXPECT_TRUE(canvas.Near(14, 14, kGreen)) << frame;
        EXPECT_TRUE(canvas.Near(40, 40, kBg)) << frame;
    }
}

TEST(RenderBatch, LargeFillsBlendOnlyWhenTranslucent) {
    // Big plain rectangles take the no-blend path when opaque; a translucent one must still blend.
    RenderTestCanvas canvas(128, 128);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    r.FillRect(Affine::Identity(), 128, 128, Color{0, 0, 200, 255}, 1);
    r.FillRect(Affine::Identity(), 128, 128, Color{255, 255, 255, 255}, 0.5f);
    r.EndFrame();
    Color p = canvas.Pixel(64, 64);
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.b, 228, 3);
    EXPECT_EQ(p.a, 255);
}

// Sum of how far each pixel's red channel is from the background: the shape's painted area.
int RedArea(RenderTestCanvas& canvas, int w, int h) {
    int sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) sum += canvas.Pixel(x, y).r;
    return sum;
}

TEST(RenderShapeMask, RepeatedShapesDrawFromAMaskThatMatchesTheGeometry) {
    struct Case {
        const char* name;
        std::function<void(Renderer&, Color)> draw;
    };
    const Case cases[] = {
        {"rounded rect", [](Renderer& r, Color c) { r.FillRect(Affine::Translate(6, 5), 34, 48, c, 1, 8); }},
        {"rounded rect at a fractional position, scaled",
         [](Renderer& r, Color c) {
             r.FillRect(Affine::Translate(6.25f, 5.5f) * Affine::Scale(1.5f, 1.5f), 20, 30, c, 1, 6);
         }},
        {"ellipse", [](Renderer& r, Color c) { r.FillEllipse(Affine::Translate(4, 4), 40, 30, c, 1); }},
    };
    for (const Case& c : cases) {
        RenderTestCanvas canvas(64, 64);
        Renderer r(canvas.sdl());
        const int textures = Texture::Live();
        int area[3] = {};
        int calls[3] = {};
        Color centre[3], corner[3];
        for (int frame = 0; frame < 3; ++frame) {
            r.BeginFrame(kBg);
            c.draw(r, kRed);
            r.EndFrame();
            calls[frame] = r.drawCalls();
            area[frame] = RedArea(canvas, 64, 64);
            centre[frame] = canvas.Pixel(22, 30);
            corner[frame] = canvas.Pixel(6, 5);
        }
        // The first frame draws from geometry (fill and soft edge); once seen again, from one mask.
        EXPECT_EQ(calls[0], 2) << c.name;
        EXPECT_EQ(calls[2], 1) << c.name;
        EXPECT_EQ(Texture::Live(), textures + 1) << c.name;
        for (int frame = 1; frame < 3; ++frame) {
            // The geometry's outline is a polygon inside the true arc, so it paints slightly less.
            EXPECT_NEAR(area[frame], area[0], area[0] / 25) << c.name << " frame " << frame;
            EXPECT_EQ(centre[frame], centre[0]) << c.name;
            EXPECT_NEAR(corner[frame].r, corner[0].r, 40) << c.name;
        }
        EXPECT_EQ(centre[2], kRed) << c.name;
    }
}

TEST(RenderShapeMask, ColourAndTranslucencyAreKept) {
    RenderTestCanvas canvas(64, 32);
    Renderer r(canvas.sdl());
    for (int frame = 0; frame < 3; ++frame) {
        r.BeginFrame(kBg);
        r.FillRect(Affine::Translate(2, 2), 28, 28, kRed, 1, 6);
        r.FillRect(Affine::Translate(34, 2), 28, 28, kGreen, 0.5f, 6);  // same size, other colour
        r.EndFrame();
    }
    EXPECT_TRUE(canvas.Near(16, 16, kRed));
    Color half = canvas.Pixel(48, 16);
    EXPECT_EQ(half.r, 0);
    EXPECT_NEAR(half.g, 128, 3);
}

TEST(RenderShapeMask, AnimatedSizesKeepDrawingFromGeometry) {
    // A shape whose size changes every frame must not leave a texture behind per frame.
    RenderTestCanvas canvas(128, 128);
    Renderer r(canvas.sdl());
    const int textures = Texture::Live();
    for (int frame = 0; frame < 60; ++frame) {
        r.BeginFrame(kBg);
        const float w = 40 + float(frame);
        r.FillRect(Affine::Translate(10, 10), w, 40, kRed, 1, 8);
        r.EndFrame();
        EXPECT_TRUE(canvas.Near(int(10 + w / 2), 30, kRed));
    }
    EXPECT_EQ(Texture::Live(), textures);
}

}  // namespace
}  // namespace gui
