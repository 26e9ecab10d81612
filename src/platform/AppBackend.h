#pragma once
// Private to the platform layer: what the frame loop needs from a backend (window or headless).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/Input.h"

struct SDL_Renderer;

namespace platform {

using DrawCallback = std::function<void(SDL_Renderer*, int pixelWidth, int pixelHeight)>;
// Draws what changed in the window's frame; false when nothing did (nothing drawn, nothing to present).
// repaintAll: the window lost its content. windowKept: the window's target still holds the frame
// presented last (its back buffer survives a present), so only what changed needs drawing on it.
using ComposeCallback =
    std::function<bool(SDL_Renderer*, int pixelWidth, int pixelHeight, bool repaintAll, bool windowKept)>;

class AppBackend {
  public:
    virtual ~AppBackend() = default;
    virtual bool Headless() const = 0;
    // Sets the engine clock for the frame about to run (frameIndex counts from 0).
    virtual void BeginFrame(int64_t frameIndex) = 0;
    // Appends the platform's events, converted to design coordinates.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    virtual SDL_Renderer* Renderer() = 0;
    virtual void PixelSize(int& w, int& h) const = 0;
    // The window's frame: compose when given (presenting only a changed frame), else clear, draw and
    // present.
    virtual void Draw(const DrawCallback& draw, const ComposeCallback& compose) = 0;
    virtual int64_t FramesPresented() const = 0;
    // Waits out the rest of the frame when the target frame rate asks for it.
    virtual void EndFrame() = 0;
    virtual bool SavePNG(const std::filesystem::path& file, const DrawCallback& draw) = 0;
    // Shows the window above the others (nothing headless).
    virtual void Raise() {}
};

}  // namespace platform
