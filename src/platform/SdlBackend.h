#pragma once
// Private to the platform layer: a real window with a vsync renderer, the canvas letterboxed to
// keep 720:1280, mouse and the first finger as the one pointer, the play keys, F11 for full screen,
// and the window's size and position remembered between runs.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/AppBackend.h"
#include "platform/WindowPlacement.h"

namespace platform {

struct AppConfig;

class SdlBackend : public AppBackend {
  public:
    // nullptr (error filled in) when SDL has no display or no renderer for us.
    static std::unique_ptr<SdlBackend> Create(const AppConfig& config, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool Headless() const override { return false; }
    void BeginFrame(int64_t frameIndex) override;
    void PollEvents(std::vector<InputEvent>& out) override;
    SDL_Renderer* Renderer() override { return renderer_; }
    void PixelSize(int& w, int& h) const override;
    void Draw(const DrawCallback& draw, const ComposeCallback& compose) override;
    int64_t FramesPresented() const override { return framesPresented_; }
    void EndFrame() override;
    bool SavePNG(const std::filesystem::path& file, const DrawCallback& draw) override;
    void Raise() override;

  private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool vsync);
    void UpdateCanvasRect();
    // F11; the saved placement may start the window full screen.
    void ToggleFullScreen();
    void RememberWindowedRect();
    // Black bars around the letterboxed canvas (the canvas itself is drawn by the frame).
    void FillLetterbox();
    // Whether the window's target still holds a frame after it is presented (a back buffer that
    // survives), tried with a few presents of colours a step apart from the backdrop.
    bool ProbeKeepsContent();
    // The window lost its content; after a size, mode or device change, its buffers may work
    // differently too.
    void LostContent(bool buffersChanged);
    // Vsync that returns at once is not pacing: fall back to the frame deadline.
    void CheckVsyncPaces(Uint64 now);
    // Window point or normalised touch position -> design canvas.
    InputEvent Pointer(InputEvent::Kind kind, float pixelX, float pixelY) const;
    float WindowToPixelX(int x) const;
    float WindowToPixelY(int y) const;
    double Seconds(Uint64 ticks) const;

    enum class PointerOwner { None, Mouse, Finger };

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    WindowPlacement placement_;    // saved on close
    SDL_Rect canvas_{0, 0, 0, 0};  // letterboxed canvas in renderer pixels
    PointerOwner pointer_ = PointerOwner::None;
    SDL_FingerID finger_ = 0;
    float lastX_ = 0, lastY_ = 0;  // design coordinates of the pointer

    Uint64 frequency_;
    Uint64 startTicks_;
    Uint64 suspendedTicks_ = 0;  // total time spent suspended by the host
    Uint64 suspendedSince_ = 0;  // 0 while running
    Uint64 nextDeadline_ = 0;    // frame pacing when vsync does not do it (or nothing was presented)
    bool presented_ = false;     // this frame went to the screen (and so waited for vsync)
    bool repaintAll_ = true;     // the window's content is lost: first frame, resize, expose
    bool probePending_ = true;   // keepsContent_ is to be found out before the next composed frame
    bool keepsContent_ = false;  // the last probe found the presented frame still on the target
    int64_t framesPresented_ = 0;
    Uint64 vsyncCheckStart_ = 0;  // start of a run of presented frames
    int vsyncCheckFrames_ = 0;
};

}  // namespace platform
