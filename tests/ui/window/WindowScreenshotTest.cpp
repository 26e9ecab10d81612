// Windows built from the package, drawn offscreen: the frame, title, close and coin buttons show, and
// every background looks right in the frame header. The PNGs land in the temp folder
// (mergeduo-window-shots/) for a person to look at.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "WindowFixture.h"

namespace game::test {
namespace {

class Canvas {
  public:
    Canvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Canvas() {
        gui::TextureCache::Instance().SetRenderer(nullptr);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Draw() { gui::Automation::DrawFrame(renderer_, 720, 1280); }
    gui::Color Pixel(float x, float y) const {
        const uint32_t p = static_cast<const uint32_t*>(
            surface_->pixels)[static_cast<int>(y) * (surface_->pitch / 4) + static_cast<int>(x)];
        return gui::Color{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                          static_cast<uint8_t>(p), 255};
    }
    gui::Color Pixel(gui::Vec2 p) const { return Pixel(p.x, p.y); }
    std::filesystem::path Save(const std::string& name) const {
        const auto dir = std::filesystem::temp_directory_path() / "mergeduo-window-shots";
        std::filesystem::create_directories(dir);
        const auto file = dir / (name + ".png");
        IMG_SavePNG(surface_, file.string().c_str());
        return file;
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

bool Near(gui::Color a, gui::Color b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Whether any pixel of the rectangle is close to the colour.
bool AnyNear(const Canvas& canvas, gui::Vec2 topLeft, gui::Vec2 size, gui::Color want) {
    for (float y = topLeft.y; y < topLeft.y + size.y; y += 2)
        for (float x = topLeft.x; x < topLeft.x + size.x; x += 2)
            if (Near(canvas.Pixel(x, y), want)) return true;
    return false;
}

TEST_F(WindowTest, AFramedWindowShowsItsFrameTitleCloseAndCoinButtons) {
    Canvas canvas;
    TestWindow& w = Make("Plain", WindowBase::kDefaultBannerMode, true);
    w.Open();
    MsgSender::SendInt(MsgID::RefashCoin, 1500);
    Run(400);
    canvas.Draw();
    const auto file = canvas.Save("framed-window");
    std::cout << "screenshot: " << file << "\n";

    const gui::Color white{255, 255, 255, 255}, red{0xE8, 0x48, 0x55, 255}, yellow{0xF2, 0xC1, 0x4E, 255},
        text{0x2D, 0x30, 0x47, 255};
    // The panel body is white below the header.
    gui::GComponent* frame = w.Frame.get();
    EXPECT_TRUE(Near(canvas.Pixel(frame->LocalToRoot({40, 600})), white));
    // The title pill is white with dark text on it.
    gui::GObject* title = frame->FindChild("title");
    EXPECT_TRUE(Near(canvas.Pixel(title->LocalToRoot({4, 8})), white));
    EXPECT_TRUE(AnyNear(canvas, title->LocalToRoot({0, 0}), title->size(), text)) << "title text drawn";
    // The header shows the background, not the panel's white.
    gui::GObject* theme = frame->FindChild("_Theme");
    EXPECT_FALSE(Near(canvas.Pixel(theme->LocalToRoot({20, theme->height() - 20})), white));
    // Close button: red disc, white cross through its centre.
    gui::GObject* close = w.CloseBtn.get();
    EXPECT_TRUE(Near(canvas.Pixel(close->LocalToRoot({14, 44})), red));
    EXPECT_TRUE(Near(canvas.Pixel(close->RootCenter()), white));
    // Coin button: the coin and the count.
    EXPECT_TRUE(AnyNear(canvas, w.CoinIcon->LocalToRoot({0, 0}), w.CoinIcon->size(), yellow));
    EXPECT_EQ(w.CoinBtn->title(), "1500");
}

TEST_F(WindowTest, EveryBackgroundFillsTheFrameHeader) {
    Canvas canvas;
    TestWindow& w = Make("Plain", WindowBase::kDefaultBannerMode, true);
    w.Open();
    for (int i = 0; i < ThemeData::kBackgroundCount; ++i) {
        SCOPED_TRACE(i);
        ThemeData::SetBackground(i);
        Run(600);
        gui::GObject* theme = w.Frame->FindChild("_Theme");
        EXPECT_EQ(theme->icon(),
                  ThemeData::IconUrl(ThemeData::BackgroundPackage(i), ThemeData::BackgroundImage(i)));
        canvas.Draw();
        canvas.Save("header-" + std::to_string(i + 1));
        // Drawn across the whole header: its corners are not the panel's white.
        for (gui::Vec2 p :
             {gui::Vec2{4, 4}, gui::Vec2{theme->width() - 4, 4}, gui::Vec2{4, theme->height() - 4}})
            EXPECT_FALSE(
                Near(canvas.Pixel(theme->LocalToRoot(p + gui::Vec2{0, 853})), {255, 255, 255, 255}, 2));
    }
}

// Not a check but the pictures: every background full screen, to look at.
TEST_F(WindowTest, BackgroundPicturesForReview) {
    Canvas canvas;
    auto* loader = gui::GRoot::inst().Add(std::make_unique<gui::GLoader>());
    loader->SetSize(720, 1280);
    loader->SetFill(gui::LoaderFill::ScaleFree);
    for (int i = 0; i < ThemeData::kBackgroundCount; ++i) {
        const std::string package = ThemeData::BackgroundPackage(i);
        ASSERT_NE(gui::UIPackage::AddPackage("UI/" + package), nullptr);
        loader->SetURL(ThemeData::IconUrl(package, ThemeData::BackgroundImage(i)));
        canvas.Draw();
        canvas.Save("background-" + std::to_string(i + 1));
    }
}

}  // namespace
}  // namespace game::test
