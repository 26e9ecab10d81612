/*
 * Draws with SDL's software renderer into a 32-bit memory surface, so no window is involved.
 * Create makes the surface and then a renderer bound to it; a frame is drawn between BeginRender
 * and FinishRender, and SavePNG encodes what the surface holds after that.
 */
#include "platform/OffscreenCanvas.h"

#include <SDL.h>

#include "platform/PngFile.h"

namespace platform {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(int width, int height, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(surface, renderer, width, height));
}

OffscreenCanvas::OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
    : surface_(surface), renderer_(renderer), width_(width), height_(height) {}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer draws into the surface, so it has to go before the memory under it is freed.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenCanvas::BeginRender() {
    // A draw callback may have left its own target, viewport or clip on the renderer, which would
    // cut into the next frame.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void OffscreenCanvas::FinishRender() {
    // The renderer batches commands; presenting flushes them into the surface.
    SDL_RenderPresent(renderer_);
}

bool OffscreenCanvas::SavePNG(const std::filesystem::path& file, std::string& error) const {
    return SavePngFile(surface_, file, error);
}

}  // namespace platform
