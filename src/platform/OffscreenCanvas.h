#pragma once
// Private to the platform layer: a software renderer drawing into a memory surface.
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class OffscreenCanvas {
  public:
    // nullptr (error filled in) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenCanvas> Create(int width, int height, std::string& error);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Clears to black, runs draw, and flushes so the surface holds the finished frame.
    template <class Draw>
    void Render(const Draw& draw) {
        BeginRender();
        if (draw) draw(renderer_, width_, height_);
        FinishRender();
    }
    // Writes the surface as PNG; false (error filled in) on failure.
    bool SavePNG(const std::filesystem::path& file, std::string& error) const;

  private:
    OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height);
    void BeginRender();
    void FinishRender();

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    int width_, height_;
};

}  // namespace platform
