#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestCanvas.h"

namespace gui {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::RenderTestCanvas;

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
    EXPECT_EQ(cache.LoadImage(dir_ / "disc.svg", 128, 64), big);        // cached by (file, size)
    EXPECT_EQ(cache.LoadImage(dir_ / "disc.svg", 0, 32)->width(), 64);  // one side given keeps the aspect

    // Drawn 1:1 the big raster is crisp: the disc's centre is red, the empty half stays clear.
    Renderer r(canvas.sdl());
    r.BeginFrame(Color{0, 0, 0, 255});
    r.DrawTexture(big, Rect{}, Affine::Identity(), 128, 64, Color{}, 1);
    r.EndFrame();
    EXPECT_TRUE(canvas.Near(32, 32, Color{255, 0, 0, 255}));
    EXPECT_TRUE(canvas.Near(96, 32, Color{0, 0, 0, 255}));
    EXPECT_TRUE(canvas.Near(2, 2, Color{0, 0, 0, 255}));
}

TEST_F(ImageTest, PngLoadsAtItsOwnSize) {
    RenderTestCanvas canvas(8, 8);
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
        TextureRef a = cache.LoadImage(dir_ / "disc.svg", 16, 8);
        TextureRef b = cache.LoadImage(dir_ / "blue.png");
        EXPECT_EQ(cache.liveTextures(), start + 2);
        cache.Purge();  // held: nothing goes
        EXPECT_EQ(cache.liveTextures(), start + 2);
    }
    cache.Purge();
    EXPECT_EQ(cache.liveTextures(), start);
}

}  // namespace
}  // namespace gui
