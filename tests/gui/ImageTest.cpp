/*
 * Tests image loading from the file header to the drawn pixel. The size readers work on headers
 * alone; the texture cache uses such sizes to refuse what is too large, then decodes or rasterises
 * and shares the result. The renderer draws textures to an off-screen canvas, where pixels are
 * compared. The cache is one shared instance, so tests measure its counters against a starting
 * value and put changed settings back.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "RenderTestCanvas.h"
#include "gui/render/ImageSize.h"

namespace gui {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::RenderTestCanvas;

// Gives each test a fresh directory holding an SVG, a file that is no SVG despite its extension,
// and a 5 x 3 blue PNG.
class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mergeduo-image-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // A red disc on a 32 x 16 canvas; its left half is the disc, the right half empty.
        std::ofstream(dir_ / "disc.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16"
            viewBox="0 0 32 16"><circle cx="8" cy="8" r="8" fill="#ff0000"/></svg>)";
        std::ofstream(dir_ / "broken.svg") << "this is not svg";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        IMG_SavePNG(s, (dir_ / "blue.png").c_str());
        SDL_FreeSurface(s);
    }
    void TearDown() override {
        // The directory has the same path for every test in this process and the cache is keyed by
        // file, so entries left behind could answer for files written later.
        TextureCache::Instance().Purge();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(ImageTest, SvgIsRasterisedAtTheRequestedSize) {
    RenderTestCanvas canvas(128, 64);
    TextureCache& cache = TextureCache::Instance();
    int w = 0, h = 0;
    cache.NaturalSize(dir_ / "disc.svg", w, h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    TextureRef small = cache.LoadImage(dir_ / "disc.svg", 32, 16);
    TextureRef big = cache.LoadImage(dir_ / "disc.svg", 128, 64);
    ASSERT_TRUE(small && big);
    EXPECT_EQ(small->width(), 32);
    EXPECT_EQ(big->width(), 128);
    EXPECT_EQ(big->height(), 64);
    EXPECT_NE(small, big);
    // Textures compare by identity here: the same file and size must return the very same object,
    // while the smaller raster above is a separate one.
    EXPECT_EQ(cache.LoadImage(dir_ / "disc.svg", 128, 64), big);        // cached by (file, size)
    // Height 32 is twice the natural 16, so the width becomes 2 x 32 = 64.
    EXPECT_EQ(cache.LoadImage(dir_ / "disc.svg", 0, 32)->width(), 64);  // one side given keeps the aspect

    // Drawn 1:1 the big raster is crisp: the disc's centre is red, the empty half stays clear.
    Renderer r(canvas.sdl());
    r.BeginFrame(Color{0, 0, 0, 255});
    // The raster is four times the natural size. Pixel 32, 32 is the disc's centre at 8, 8, and 96
    // falls at 24, in the empty half. Pixel 2, 2 falls at 0.5, 0.5, about 10.6 from the centre and
    // so outside the radius of 8.
    r.DrawTexture(big, Rect{}, Affine::Identity(), 128, 64, Color{}, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(32, 32, Color{255, 0, 0, 255}));
    EXPECT_TRUE(canvas.Near(96, 32, Color{0, 0, 0, 255}));
    EXPECT_TRUE(canvas.Near(2, 2, Color{0, 0, 0, 255}));
}

TEST_F(ImageTest, PngLoadsAtItsOwnSize) {
    RenderTestCanvas canvas(8, 8);
    // The requested 100 x 100 has no effect on a PNG: the texture keeps the file's 5 x 3 pixels.
    TextureRef t = TextureCache::Instance().LoadImage(dir_ / "blue.png", 100, 100);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->height(), 3);
    int w = 0, h = 0;
    TextureCache::Instance().NaturalSize(dir_ / "blue.png", w, h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
}

TEST_F(ImageTest, MissingOrBrokenImageGivesAPlaceholderAndOneLogLine) {
    RenderTestCanvas canvas(64, 64);
    LogCapture log;
    TextureCache& cache = TextureCache::Instance();
    for (const char* name : {"absent.svg", "broken.svg", "absent.png"}) {
        TextureRef a = cache.LoadImage(dir_ / name, 40, 20);
        TextureRef b = cache.LoadImage(dir_ / name, 40, 20);
        ASSERT_TRUE(a) << name;
        // The placeholder is cached like a real image, so the second request returns it without
        // another attempt or log line.
        EXPECT_EQ(a, b);
        EXPECT_EQ(log.Count(name), 1) << name;
    }
    TextureRef box = cache.LoadImage(dir_ / "absent.svg", 40, 20);
    EXPECT_EQ(box->width(), 40);
    EXPECT_EQ(box->height(), 20);
    // A soft grey box, not a loud colour.
    Renderer r(canvas.sdl());
    r.BeginFrame(Color{255, 255, 255, 255});
    r.DrawTexture(box, Rect{}, Affine::Identity(), 40, 20, Color{}, 1);
    r.EndFrame();
    Color c = canvas.Pixel(20, 10);
    // Channels within 16 of each other make it grey, and red below 250 shows that something was
    // drawn over the white background.
    EXPECT_LT(std::abs(c.r - c.g), 16);
    EXPECT_LT(std::abs(c.g - c.b), 16);
    EXPECT_LT(c.r, 250);
}

TEST_F(ImageTest, LiveCounterReturnsToItsStartAfterPurge) {
    RenderTestCanvas canvas(8, 8);
    TextureCache& cache = TextureCache::Instance();
    cache.Purge();
    int start = cache.liveTextures();
    {
        // The inner scope controls how long the references live. A purge drops only textures that
        // nobody holds, so the count falls back after the closing brace and not before.
        TextureRef a = cache.LoadImage(dir_ / "disc.svg", 16, 8);
        TextureRef b = cache.LoadImage(dir_ / "blue.png");
        EXPECT_EQ(cache.liveTextures(), start + 2);
        cache.Purge();  // held: nothing goes
        EXPECT_EQ(cache.liveTextures(), start + 2);
    }
    cache.Purge();
    EXPECT_EQ(cache.liveTextures(), start);
}

// A PNG signature and IHDR chunk declaring w x h, with nothing after it.
std::string PngHeader(uint32_t w, uint32_t h) {
    // The explicit length of 16 is needed because the text contains zero bytes, which would
    // otherwise end it after the signature. It covers 8 signature bytes, 4 for the chunk length
    // (13) and 4 for the chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width and height are written high byte first, as PNG stores them: 25000 is 0x61A8 and
    // becomes 00 00 61 A8.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    // Bit depth 8, colour type 6 (RGBA) and three zero method bytes complete the 13 bytes of IHDR
    // data, for 29 bytes in total. The chunk's checksum is left out.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST(ImageSize, HeadersAndRootElementsAloneGiveTheSize) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<ImageSize> size;
    };
    // The size ends at byte 24, so a cut to 23 loses the last byte of the height. The width
    // 0x80000000 is one more than PNG's largest, 2^31 - 1. Byte 12 is the first letter of the
    // chunk name, so changing it makes the first chunk something other than IHDR.
    const std::vector<Case> png = {
        {"plain", PngHeader(5, 3), ImageSize{5, 3}},
        {"huge", PngHeader(25000, 25000), ImageSize{25000, 25000}},
        {"zero wide", PngHeader(0, 3), std::nullopt},
        {"beyond PNG's limit", PngHeader(0x80000000u, 1), std::nullopt},
        {"cut short", PngHeader(5, 3).substr(0, 23), std::nullopt},
        {"another first chunk",
         [] {
             std::string b = PngHeader(5, 3);
             b[12] = 'i';
             return b;
         }(),
         std::nullopt},
        {"not a PNG", "GIF89a and more bytes than a header", std::nullopt},
    };
    for (const Case& c : png)
        EXPECT_EQ(PngSize(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()), c.size)
            << c.name;
    // Explicit sides win, and the viewBox supplies what they leave open: width 40 with a 10 x 20
    // viewBox gives 40 x 20 / 10 = 80 for the height. A percentage counts as no side given. Sizes
    // that are negative or beyond any sensible range give no size.
    const std::vector<Case> svg = {
        {"width and height", R"(<svg width="32px" height="16"/>)", ImageSize{32, 16}},
        {"viewBox", R"(<svg viewBox="0 0 48 24"><rect/></svg>)", ImageSize{48, 24}},
        {"percent falls back to the viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 10 20"/>)",
         ImageSize{10, 20}},
        {"one side keeps the aspect", R"(<svg width="40" viewBox="0 0 10 20"/>)", ImageSize{40, 80}},
        {"huge", R"(<svg width="25000" height="25000"/>)", ImageSize{25000, 25000}},
        {"absurd", R"(<svg width="1e30" height="5"/>)", std::nullopt},
        {"negative viewBox", R"(<svg viewBox="0 0 -5 10"/>)", std::nullopt},
        {"no size", R"(<svg><rect/></svg>)", std::nullopt},
        {"another root", R"(<html width="3" height="3"/>)", std::nullopt},
        {"not XML", "this is not svg", std::nullopt},
    };
    for (const Case& c : svg) EXPECT_EQ(SvgSize(c.bytes), c.size) << c.name;
}

TEST_F(ImageTest, AnImageTooLargeToDecodeIsRefusedOnceAndNotDrawn) {
    RenderTestCanvas canvas(8, 8);
    TextureCache& cache = TextureCache::Instance();
    // Only the header exists, so the size can be read although there is no picture data to decode.
    // Decoded at 4 bytes a pixel it would need 2.5 GB.
    std::ofstream(dir_ / "huge.png", std::ios::binary) << PngHeader(25000, 25000);
    // A real picture one pixel wider than the cap: decoding it would work, and is still refused.
    SDL_Surface* wide =
        SDL_CreateRGBSurfaceWithFormat(0, TextureCache::kMaxImageSide + 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(wide, (dir_ / "wide.png").c_str());
    SDL_FreeSurface(wide);
    std::ofstream(dir_ / "huge.svg") << R"(<svg width="25000" height="25000"><rect/></svg>)";
    LogCapture log;
    const int live = cache.liveTextures();
    for (const char* name : {"huge.png", "wide.png", "huge.svg"}) {
        int w = 0, h = 0;
        cache.NaturalSize(dir_ / name, w, h);  // from the header, without decoding
        EXPECT_GT(w, TextureCache::kMaxImageSide) << name;
        // Too large gives no texture at all, unlike a missing or broken file, which gets a
        // placeholder. The refusal is remembered, so the second call adds no log line.
        EXPECT_FALSE(cache.LoadImage(dir_ / name)) << name;
        EXPECT_FALSE(cache.LoadImage(dir_ / name)) << name;
        EXPECT_EQ(log.Count(name), 1) << name;
    }
    // An SVG is refused by the size it would be drawn at, too.
    EXPECT_FALSE(cache.LoadImage(dir_ / "disc.svg", 8192, 4096));
    EXPECT_TRUE(cache.LoadImage(dir_ / "disc.svg", 64, 32));
    // Just the 64 x 32 raster was added; the refused images left nothing alive in the cache.
    EXPECT_EQ(cache.liveTextures(), live + 1);
}

TEST_F(ImageTest, TheCacheKeepsToItsByteBudget) {
    RenderTestCanvas canvas(8, 8);
    TextureCache& cache = TextureCache::Instance();
    cache.Purge();
    const int64_t start = cache.liveBytes();
    // Room for one 256 x 256 picture (256 KB decoded) above what is live already.
    cache.SetByteBudget(start + (int64_t{300} << 10));
    // The log count below searches for this copy's name.
    fs::copy_file(dir_ / "disc.svg", dir_ / "budget.svg");
    LogCapture log;
    TextureRef first = cache.LoadImage(dir_ / "budget.svg", 256, 256);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.liveBytes(), start + 256 * 256 * 4);
    // The budget leaves 307,200 bytes. The first picture takes 262,144 and this one needs 261,120,
    // so both do not fit, and a texture in use cannot be dropped to make room.
    EXPECT_FALSE(cache.LoadImage(dir_ / "budget.svg", 256, 255));  // the first is still held
    EXPECT_EQ(log.Count("budget"), 1);
    first.reset();  // nobody holds it: it makes room
    // The height differs from the refused 255, so this is a new cache entry. It fits once the
    // unheld first picture is dropped.
    EXPECT_TRUE(cache.LoadImage(dir_ / "budget.svg", 256, 254));
    // The budget belongs to the shared cache, and later tests would run under the small one.
    cache.SetByteBudget(TextureCache::kDefaultByteBudget);
}

// An image without a translucent pixel draws without blending and looks exactly as it does blended:
// 1:1, scaled, at a fraction of a pixel and rotated. Tinted translucent it blends again; one pixel
// short of opaque is enough to keep an image blended.
TEST_F(ImageTest, OpaqueImagesDrawWithoutBlendingAndMatchBlendedPixels) {
    // Writes a 12 x 8 colour gradient that is opaque except for pixel 3, 3, which gets the given
    // alpha. The pitch is in bytes, hence the division by 4 to step in whole pixels. The largest
    // channel values, 220 and 210, still fit in a byte.
    auto write = [&](const char* name, uint8_t oneAlpha) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 8, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x)
                static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                    SDL_MapRGBA(s->format, uint8_t(x * 20), uint8_t(y * 30), uint8_t(255 - x * 9),
                                x == 3 && y == 3 ? oneAlpha : 255);
        IMG_SavePNG(s, (dir_ / name).c_str());
        SDL_FreeSurface(s);
    };
    write("opaque.png", 255);
    write("almost.png", 254);
    constexpr int kSide = 96;
    RenderTestCanvas canvas(kSide, kSide);
    TextureRef image = TextureCache::Instance().LoadImage(dir_ / "opaque.png");
    TextureRef almost = TextureCache::Instance().LoadImage(dir_ / "almost.png");
    ASSERT_TRUE(image && almost);
    EXPECT_TRUE(image->opaque());
    EXPECT_FALSE(almost->opaque());

    struct Case {
        const char* name;
        Affine at;
        float w, h, alpha;
        SDL_BlendMode drawnWith;
    };
    // The last column is the blend mode expected when the image is marked opaque. An alpha of 0.5
    // must bring blending back even then.
    const Case cases[] = {
        {"1:1", Affine::Translate(10, 10), 12, 8, 1, SDL_BLENDMODE_NONE},
        {"scaled", Affine::Translate(4, 6), 60, 40, 1, SDL_BLENDMODE_NONE},
        {"fraction of a pixel", Affine::Translate(10.4f, 20.6f), 37.3f, 23.5f, 1, SDL_BLENDMODE_NONE},
        {"rotated", Affine::Translate(48, 12) * Affine::Rotate(0.5f), 40, 30, 1, SDL_BLENDMODE_NONE},
        {"translucent", Affine::Translate(10, 10), 50, 50, 0.5f, SDL_BLENDMODE_BLEND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Draws the same texture with the opaque flag forced on or off, so the blend mode is the
        // one thing that can differ between two runs. Returns the canvas pixels and reports the
        // mode used.
        auto draw = [&](bool asOpaque, SDL_BlendMode& blend) {
            image->SetOpaque(asOpaque);
            Renderer r(canvas.sdl());
            r.BeginFrame(Color{30, 40, 50, 255});
            for (int band = 0; band < kSide; band += 16)  // something to blend over
                r.FillRect(Affine::Translate(float(band), 0), 8, kSide, Color{240, 200, 90, 255}, 1);
            r.DrawTexture(image, Rect{}, c.at, c.w, c.h, Color{}, c.alpha);
            // The image is drawn after the six background bands, so it is the last item in the
            // renderer's list.
            blend = r.items().back().blend;
            r.EndFrame();
            std::vector<uint32_t> px;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const Color p = canvas.Pixel(x, y);
                    px.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
                }
            }
            return px;
        };
        // Both start at the opposite of what is normally expected, so a value that was never
        // filled in fails the check. For the translucent case this holds for the second one alone.
        SDL_BlendMode plain = SDL_BLENDMODE_BLEND, blended = SDL_BLENDMODE_NONE;
        const std::vector<uint32_t> withoutBlending = draw(true, plain);
        const std::vector<uint32_t> withBlending = draw(false, blended);
        EXPECT_EQ(plain, c.drawnWith);
        EXPECT_EQ(blended, SDL_BLENDMODE_BLEND);
        // The comparison is exact, with no tolerance, over all 96 x 96 pixels.
        EXPECT_EQ(withoutBlending, withBlending);
    }
    // The last draw left the flag off, and the cache may hand this texture out again.
    image->SetOpaque(true);
}

}  // namespace
}  // namespace gui
