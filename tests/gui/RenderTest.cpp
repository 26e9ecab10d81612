/*
 * Checks colour parsing and transform arithmetic directly, and the drawing calls by the pixels
 * they leave on a small offscreen canvas. A drawing test makes the canvas first, so that the
 * texture cache has a renderer, then a Renderer on the same SDL renderer. It draws between
 * BeginFrame and EndFrame and reads pixels after EndFrame, since draws may stay queued until then.
 * Some tests call EndFrame again without a new BeginFrame: the picture and the draw count then
 * carry on from the earlier draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RenderTestCanvas.h"
#include "gui/scene/DrawContext.h"
#include "gui/widgets/GGraph.h"

namespace gui {
namespace {

using test::RenderTestCanvas;

const Color kBg{0, 0, 0, 255};
const Color kRed{255, 0, 0, 255};

TEST(RenderColor, ParsesTheThreeHexForms) {
    struct Case {
        const char* text;
        std::optional<Color> want;
    };
    // With eight digits the alpha comes first: #80FF8000 is alpha 0x80 = 128, then FF 80 00. With
    // three, each digit is doubled, so the 8 of #f80 becomes 0x88 = 136, not 128. A missing #, a
    // wrong length or a non-hex digit gives no colour.
    const Case cases[] = {
        {"#FF8000", Color{255, 128, 0, 255}},
        {"#80FF8000", Color{255, 128, 0, 128}},
        {"#f80", Color{255, 136, 0, 255}},
        {"FF8000", std::nullopt},
        {"#FF80", std::nullopt},
        {"#GG8000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Color::Parse(c.text), c.want) << c.text;
}

// The point (1, 1) is scaled to (2, 3) and then moved to (102, 3). The other order would move it
// to (101, 1) first and end at x = 202.
TEST(RenderAffine, ProductAppliesTheRightOperandFirst) {
    Affine m = Affine::Translate(100, 0) * Affine::Scale(2, 3);
    float x, y;
    m.Apply(1, 1, x, y);
    EXPECT_FLOAT_EQ(x, 102);
    EXPECT_FLOAT_EQ(y, 3);
    Affine r = Affine::Rotate(std::numbers::pi_v<float> / 2);
    r.Apply(1, 0, x, y);  // y grows downwards: +90 degrees turns right into down
    // The float quarter turn is not exact, so its cosine is only close to zero and the comparison
    // needs a tolerance.
    EXPECT_NEAR(x, 0, 1e-5);
    EXPECT_NEAR(y, 1, 1e-5);
}

TEST(RenderFill, RectCoversExactlyItsArea) {
    RenderTestCanvas canvas(64, 64);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    // The rectangle spans x 10 to 40 and y 20 to 30 with the far edges excluded: pixel (39, 29) is
    // its last, while column 40 and row 30 stay background.
    r.FillRect(Affine::Translate(10, 20), 30, 10, kRed, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(10, 20, kRed));
    EXPECT_TRUE(canvas.Near(39, 29, kRed));
    EXPECT_TRUE(canvas.Near(40, 25, kBg));
    EXPECT_TRUE(canvas.Near(25, 30, kBg));
    EXPECT_TRUE(canvas.Near(9, 25, kBg));
    EXPECT_EQ(r.drawCalls(), 1);
    // Half alpha blends with what is below.
    r.FillRect(Affine::Translate(0, 0), 8, 8, Color{255, 255, 255, 255}, 0.5f);
    // No BeginFrame came in between, so this submission adds to the first and the count reaches 2;
    // only the next BeginFrame sets it back to 0.
    r.EndFrame();
    Color p = canvas.Pixel(4, 4);
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_EQ(r.drawCalls(), 2);
    r.BeginFrame(kBg);
    EXPECT_EQ(r.drawCalls(), 0);
}

TEST(RenderFill, RoundedCornersLeaveTheCornerEmpty) {
    RenderTestCanvas canvas(64, 64);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    // The top left arc has its centre at (24, 24). The centre of pixel (9, 9) is 14.5 away on both
    // axes, about 20.5 in all, which is beyond the radius of 16.
    r.FillRect(Affine::Translate(8, 8), 48, 48, kRed, 1, 16);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(9, 9, kBg));     // outside the arc
    EXPECT_TRUE(canvas.Near(32, 9, kRed));   // top edge middle
    EXPECT_TRUE(canvas.Near(32, 32, kRed));  // centre
    EXPECT_TRUE(canvas.Near(54, 54, kBg));
}

TEST(RenderFill, RotatedQuadFollowsTheTransform) {
    RenderTestCanvas canvas(100, 100);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    // A 60 x 10 bar rotated 90 degrees about its centre at (50, 50) stands upright.
    Affine m = Affine::Translate(50, 50) * Affine::Rotate(std::numbers::pi_v<float> / 2) *
               Affine::Translate(-30, -5);
    // Read from the right, the transform brings the bar's centre to the origin, turns it, then
    // moves it to (50, 50). The result covers x 45 to 55 and y 20 to 80; unrotated, it would have
    // covered the two background points at x 25 and 75.
    r.FillRect(m, 60, 10, kRed, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(50, 25, kRed));
    EXPECT_TRUE(canvas.Near(50, 75, kRed));
    EXPECT_TRUE(canvas.Near(25, 50, kBg));
    EXPECT_TRUE(canvas.Near(75, 50, kBg));
}

TEST(RenderTexture, TintedRotatedTextureLandsWhereTheTransformSays) {
    RenderTestCanvas canvas(100, 100);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    TextureRef tex = TextureCache::Instance().FromSurface(s);
    SDL_FreeSurface(s);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    Affine m = Affine::Translate(50, 50) * Affine::Rotate(std::numbers::pi_v<float> / 2) *
               Affine::Translate(-30, -5);
    // The texture is plain white, so the tint alone decides the colour that shows.
    r.DrawTexture(tex, Rect{}, m, 60, 10, Color{0, 255, 0, 255}, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(50, 25, Color{0, 255, 0, 255}));
    EXPECT_TRUE(canvas.Near(25, 50, kBg));
}

TEST(RenderShapes, EllipseAndConcavePolygon) {
    RenderTestCanvas canvas(100, 100);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    // Pixel (38, 10) tests the ellipse's far end: its centre is 18.5 of 20 from the middle across
    // and 0.5 of 10 down, just inside.
    r.FillEllipse(Affine::Translate(0, 0), 40, 20, kRed, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(20, 10, kRed));
    EXPECT_TRUE(canvas.Near(1, 1, kBg));
    EXPECT_TRUE(canvas.Near(38, 10, kRed));
    // An L shape: the notch must stay empty (a fan from the first vertex would fill it).
    const float l[] = {50, 50, 90, 50, 90, 60, 60, 60, 60, 90, 50, 90};
    // The array holds x, y pairs, six corners in all. The notch is where x and y both exceed 60,
    // so (80, 80) lies in it.
    r.FillPolygon(Affine::Identity(), l, kRed, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(85, 55, kRed));
    EXPECT_TRUE(canvas.Near(55, 85, kRed));
    EXPECT_TRUE(canvas.Near(80, 80, kBg));
}

TEST(RenderShapes, StrokeRectDrawsOnlyTheBorder) {
    RenderTestCanvas canvas(64, 64);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    // The box spans 10 to 50, and the centres of pixels 11 and 48 lie 1.5 inside its left and
    // right sides, within the border's width of 3.
    r.StrokeRect(Affine::Translate(10, 10), 40, 40, kRed, 1, 3);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(11, 30, kRed));
    EXPECT_TRUE(canvas.Near(48, 30, kRed));
    EXPECT_TRUE(canvas.Near(30, 30, kBg));
}

// Round borders follow their shape: a rounded rectangle's border leaves the box's corner empty, an
// ellipse's is a ring; both keep their inside empty. A graph with an opaque fill draws its border
// around the fill (the fill's colour in the middle, the border's at the edge).
TEST(RenderShapes, RoundBordersFollowTheirShape) {
    RenderTestCanvas canvas(64, 64);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    r.StrokeRect(Affine::Translate(4, 4), 56, 24, kRed, 1, 3, 12);
    // The outer radius is 14 about (18, 46), so a border of 3 fills distances 11 to 14. Pixel (18,
    // 33) is 12.5 from the centre and painted; (5, 33) is about 17.7 away and empty.
    r.StrokeEllipse(Affine::Translate(4, 32), 28, 28, kRed, 1, 3);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(32, 5, kRed));   // top edge
    EXPECT_TRUE(canvas.Near(5, 16, kRed));   // left end
    EXPECT_TRUE(canvas.Near(5, 5, kBg));     // outside the rounded corner
    EXPECT_TRUE(canvas.Near(32, 16, kBg));   // inside
    EXPECT_TRUE(canvas.Near(18, 33, kRed));  // the ring's top
    EXPECT_TRUE(canvas.Near(31, 46, kRed));  // its right
    EXPECT_TRUE(canvas.Near(5, 33, kBg));    // outside it, at the box's corner
    EXPECT_TRUE(canvas.Near(18, 46, kBg));   // its middle

    const Color kBlue{0, 0, 255, 255};
    GGraph dot;
    dot.SetSize(30, 30);
    dot.SetShape(GraphShape::Ellipse);
    dot.SetColor(kBlue);
    dot.SetLine(4, kRed);
    DrawContext ctx{r};
    r.BeginFrame(kBg);
    // The graph lands on 17 to 47 with its centre at (32, 32) and radius 15. Pixel (32, 19) is
    // 12.5 from the centre, inside the 4 wide line.
    dot.Draw(ctx, Affine::Translate(17, 17), 1, false);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(32, 32, kBlue));
    EXPECT_TRUE(canvas.Near(32, 19, kRed));
    EXPECT_TRUE(canvas.Near(45, 32, kRed));
    EXPECT_TRUE(canvas.Near(18, 18, kBg));
}

TEST(RenderClip, NestedClipsIntersectAndPopRestores) {
    RenderTestCanvas canvas(64, 64);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    r.PushClip(Affine::Translate(0, 0), 32, 64);
    r.PushClip(Affine::Translate(16, 0), 48, 32);  // intersection: x 16..32, y 0..32
    r.FillRect(Affine::Identity(), 64, 64, kRed, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(20, 10, kRed));
    EXPECT_TRUE(canvas.Near(40, 10, kBg));
    EXPECT_TRUE(canvas.Near(20, 40, kBg));
    EXPECT_TRUE(canvas.Near(10, 10, kBg));
    // Clips outlast EndFrame: both are still pushed here, and this pop leaves the outer one, 32
    // wide, in force.
    r.PopClip();
    r.FillRect(Affine::Identity(), 64, 64, Color{0, 0, 255, 255}, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(10, 40, Color{0, 0, 255, 255}));
    EXPECT_TRUE(canvas.Near(40, 40, kBg));
    // Disjoint clips draw nothing at all.
    r.PushClip(Affine::Translate(40, 40), 10, 10);
    // The new clip starts at x 40, beyond the outer clip's end at 32, so nothing is left to draw
    // into and the count must not move.
    int before = r.drawCalls();
    r.FillRect(Affine::Identity(), 64, 64, kRed, 1);
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), before);
    r.PopClip();
    r.PopClip();
    r.FillRect(Affine::Identity(), 64, 64, kRed, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(40, 40, kRed));
}

TEST(RenderFill, RadialQuarterFillsOnlyTheTopRightQuadrant) {
    RenderTestCanvas canvas(100, 100);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    TextureRef tex = TextureCache::Instance().FromSurface(s);
    SDL_FreeSurface(s);
    Renderer r(canvas.sdl());
    r.BeginFrame(kBg);
    r.DrawTextureFilled(tex, Affine::Translate(10, 10), 80, 80, Color{}, 1, Renderer::FillMethod::Radial360,
                        0.25f);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(70, 30, kRed));  // top right
    EXPECT_TRUE(canvas.Near(30, 30, kBg));   // top left
    EXPECT_TRUE(canvas.Near(70, 70, kBg));   // bottom right
    EXPECT_TRUE(canvas.Near(30, 70, kBg));
    r.BeginFrame(kBg);
    // 0.625 of a turn is 225 degrees clockwise from 12 o'clock. Pixel (30, 80) lies at about 213
    // degrees and is painted; (20, 40), at about 288, is not.
    r.DrawTextureFilled(tex, Affine::Translate(10, 10), 80, 80, Color{}, 1, Renderer::FillMethod::Radial360,
                        0.625f);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(70, 70, kRed));
    EXPECT_TRUE(canvas.Near(30, 80, kRed));  // just past half, on the bottom-left side of 6 o'clock
    EXPECT_TRUE(canvas.Near(20, 40, kBg));
    r.BeginFrame(kBg);
    // The horizontal fill grows from the left: half of 80 covers x 10 to 50.
    r.DrawTextureFilled(tex, Affine::Translate(10, 10), 80, 80, Color{}, 1, Renderer::FillMethod::Horizontal,
                        0.5f);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(40, 50, kRed));
    EXPECT_TRUE(canvas.Near(60, 50, kBg));
    r.BeginFrame(kBg);
    // The vertical fill grows from the bottom: a quarter of 80 covers y 70 to 90.
    r.DrawTextureFilled(tex, Affine::Translate(10, 10), 80, 80, Color{}, 1, Renderer::FillMethod::Vertical,
                        0.25f);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(50, 85, kRed));
    EXPECT_TRUE(canvas.Near(50, 60, kBg));
    r.BeginFrame(kBg);
    r.DrawTextureFilled(tex, Affine::Translate(10, 10), 80, 80, Color{}, 1, Renderer::FillMethod::Radial360,
                        0);
    r.EndFrame();
    EXPECT_EQ(canvas.CountNot(kBg), 0);
}

TEST(RenderTexture, ReleasedRendererLeavesEmptyTexturesThatDrawNothing) {
    TextureRef tex;
    {
        RenderTestCanvas canvas(16, 16);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        tex = TextureCache::Instance().FromSurface(s);
        SDL_FreeSurface(s);
        // Without this check, a texture that was never created would also pass the null test
        // below.
        ASSERT_NE(tex->sdl(), nullptr);
    }
    EXPECT_EQ(tex->sdl(), nullptr);  // the canvas's renderer is gone; its GPU side went first
    // A new renderer in the cache does not revive the old texture: drawing it must submit nothing.
    RenderTestCanvas other(16, 16);
    Renderer r(other.sdl());
    r.BeginFrame(kBg);
    r.DrawTexture(tex, Rect{}, Affine::Identity(), 16, 16, Color{}, 1);
    r.EndFrame();
    EXPECT_EQ(r.drawCalls(), 0);
}

}  // namespace
}  // namespace gui
