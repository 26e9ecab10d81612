/*
 * Lets the frame loop run without a display, taking time from the frame index and painting the
 * offscreen canvas only for a screenshot. Create makes the canvas first, so no backend exists
 * without one.
 */
#include "platform/HeadlessBackend.h"

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

constexpr int kHeadlessFrameRate = 60;

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(std::string& error) {
    auto canvas = OffscreenCanvas::Create(App::kCanvasWidth, App::kCanvasHeight, error);
    if (!canvas) return nullptr;
    Time::SetScreenRefreshRate(kHeadlessFrameRate);
    return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(std::move(canvas)));
}

void HeadlessBackend::BeginFrame(int64_t frameIndex) {
    // From the index, not summed, so frame N is at exactly N/60 s however long the run.
    double seconds = static_cast<double>(frameIndex) / kHeadlessFrameRate;
    // Frame 90 passes 1.5 for both times, however long it really took to get there.
    Time::BeginFrame(seconds, seconds);
}

void HeadlessBackend::PixelSize(int& w, int& h) const {
    w = canvas_->Width();
    h = canvas_->Height();
}

bool HeadlessBackend::SavePNG(const std::filesystem::path& file, const DrawCallback& draw) {
    // Painted here because the loop's Draw does nothing in this backend.
    canvas_->Render(draw);
    std::string error;
    if (canvas_->SavePNG(file, error)) return true;
    Log::Error("Cannot save screenshot " + file.string() + ": " + error);
    return false;
}

}  // namespace platform
