/*
 * Lets tests draw into memory and read the colours back, and count the log lines written
 * meanwhile. The pixel checks all go through Pixel, which flushes SDL's queue before it reads the
 * surface.
 */
#pragma once
// An offscreen software renderer for pixel checks, hooked up to the texture cache for its lifetime.
#include <SDL.h>

#include <string>
#include <vector>

#include "gui/render/Renderer.h"
#include "gui/render/TextureCache.h"
#include "platform/Log.h"

namespace gui::test {

class RenderTestCanvas {
  public:
    RenderTestCanvas(int w, int h) : w_(w), h_(h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        TextureCache::Instance().SetRenderer(sdl_);
    }
    ~RenderTestCanvas() {
        // The cache lets go first, while the renderer still exists, because destroying an SDL
        // renderer also frees its textures.
        TextureCache::Instance().SetRenderer(nullptr);
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* sdl() const { return sdl_; }
    Color Pixel(int x, int y) {
        SDL_RenderFlush(sdl_);
        // RGBA32 stores the bytes in the order r, g, b, a on any platform; rows are pitch bytes
        // apart. The point must lie on the canvas.
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return Color{p[0], p[1], p[2], p[3]};
    }
    bool Near(int x, int y, Color c, int tolerance = 8) {
        Color p = Pixel(x, y);
        // Alpha is left out of the comparison.
        return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
               std::abs(p.b - c.b) <= tolerance;
    }
    // Pixels that differ from the background colour.
    int CountNot(Color bg, int tolerance = 8) {
        int n = 0;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (!Near(x, y, bg, tolerance)) ++n;
        return n;
    }

  private:
    int w_, h_;
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
};

// Collects log lines while alive.
class LogCapture {
  public:
    LogCapture()
        : sub_(platform::Log::Subscribe([this](const std::string& text, const std::string&,
                                               platform::LogType) { lines.push_back(text); })) {}
    int Count(const std::string& needle) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }
    // Declared before the subscription, so it exists before the callback can run and is destroyed
    // after it.
    std::vector<std::string> lines;

  private:
    platform::LogSubscription sub_;
};

}  // namespace gui::test
