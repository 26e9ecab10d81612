#pragma once
// Private to the platform layer: no window, no audio, an offscreen 720x1280 canvas and a virtual
// clock that steps exactly 1/60 s per frame.
#include <memory>
#include <string>

#include "platform/AppBackend.h"
#include "platform/OffscreenCanvas.h"

namespace platform {

class HeadlessBackend : public AppBackend {
  public:
    // nullptr (error filled in) when the offscreen canvas cannot be made.
    static std::unique_ptr<HeadlessBackend> Create(std::string& error);

    bool Headless() const override { return true; }
    void BeginFrame(int64_t frameIndex) override;
    void PollEvents(std::vector<InputEvent>&) override {}
    SDL_Renderer* Renderer() override { return canvas_->Renderer(); }
    void PixelSize(int& w, int& h) const override;
    // Nobody sees a headless frame: it is drawn only when a screenshot asks for it.
    void Draw(const DrawCallback&, const ComposeCallback&) override {}
    int64_t FramesPresented() const override { return 0; }
    void EndFrame() override {}
    bool SavePNG(const std::filesystem::path& file, const DrawCallback& draw) override;

  private:
    explicit HeadlessBackend(std::unique_ptr<OffscreenCanvas> canvas) : canvas_(std::move(canvas)) {}
    std::unique_ptr<OffscreenCanvas> canvas_;
};

}  // namespace platform
