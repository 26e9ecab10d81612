#pragma once
// Renders the UI root offscreen; with MERGEDUO_SHOT_DIR set, also writes it there as a PNG, so the
// look of an effect mid-play can be checked by eye.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "gui/Gui.h"

namespace game::test {

class Screenshot {
  public:
    Screenshot(int w = 720, int h = 1280) : w_(w), h_(h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Screenshot() {
        gui::TextureCache::Instance().SetRenderer(nullptr);
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    // Draws the current frame; writes NAME.png when MERGEDUO_SHOT_DIR is set.
    void Take(const std::string& name) {
        gui::Automation::DrawFrame(sdl_, w_, h_);
        SDL_RenderFlush(sdl_);
        if (const char* dir = std::getenv("MERGEDUO_SHOT_DIR"))
            IMG_SavePNG(surface_, (std::string(dir) + "/" + name + ".png").c_str());
    }
    // Pixels of a box whose colour differs from `bg` by more than `tolerance` in any channel.
    int Differing(int x0, int y0, int x1, int y1, gui::Color bg, int tolerance = 24) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) {
                const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
                if (std::abs(p[0] - bg.r) > tolerance || std::abs(p[1] - bg.g) > tolerance ||
                    std::abs(p[2] - bg.b) > tolerance)
                    ++n;
            }
        return n;
    }

  private:
    int w_, h_;
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
};

// The game's cream background, with a board-coloured panel behind where effects play.
inline void AddBackdrop() {
    auto bg = std::make_unique<gui::GGraph>();
    bg->DrawRect(720, 1280, gui::Color{0xFF, 0xF4, 0xE6, 255});
    bg->SetName("backdrop");
    bg->SetTouchable(false);
    gui::GRoot::inst().AddChildAt(std::move(bg), 0);
}

}  // namespace game::test
