/*
 * Measures what a steady UI frame costs in time, repainted area, text renders and heap
 * allocations. BuildScene fills the root with a grid of animated cells and a few particle
 * emitters; RunUiBenchmark then updates and composes that scene frame by frame into an off-screen
 * surface. Early frames are run but not recorded, so first-use work stays out of the figures. Only
 * the allocation and text render counts decide the exit code; the times are printed for reading.
 */
#include "app/UiBenchmark.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "app/BenchStats.h"
#include "gui/Gui.h"

namespace app {
namespace {

constexpr int kCells = 500;  // 4 objects each: about 2,000 objects
constexpr int kTweens = 200;
constexpr int kTextFields = 50;
constexpr int kEmitters = 3;
constexpr int kWarmupFrames = 120;
constexpr int kFrames = 600;

// Returns a plain pointer to a scene that GRoot owns, so the caller ends it with Dispose and must
// not delete it.
gui::GComponent* BuildScene() {
    using namespace gui;
    auto root = std::make_unique<GComponent>();
    root->SetName("Bench");
    root->MakeFullScreen();
    GComponent* scene = GRoot::inst().Add(std::move(root));
    const UIPackage* gallery = UIPackage::AddPackage("UI/Gallery");
    // Without the gallery package or its coin item the images are still created, just with no file
    // set, so the object count stays the same.
    const PackageItem* coin = gallery ? gallery->GetItem("coin") : nullptr;
    constexpr int cols = 20;
    for (int i = 0; i < kCells; ++i) {
        auto cell = std::make_unique<GComponent>();
        cell->SetName("cell" + std::to_string(i));
        // Cells fill the 720 wide canvas row by row: cell 47 is column 7 of row 2, at x 252 and y
        // 100. The last of the 25 rows starts at 1200 and ends at 1248, inside the 1280 height.
        cell->SetXY(static_cast<float>(i % cols) * 36, static_cast<float>(i / cols) * 50);
        cell->SetSize(34, 48);
        auto bg = std::make_unique<GGraph>();
        bg->DrawRect(34, 48, Color{77, 157, 224, 255}, 8);
        cell->AddChild(std::move(bg));
        auto img = std::make_unique<GImage>();
        if (coin) img->SetImageFile(coin->file);
        img->SetSize(28, 28);
        img->SetXY(3, 3);
        img->SetPivot(0.5f, 0.5f);
        GImage* imgRaw = cell->Add(std::move(img));
        // Either branch adds exactly one child, which keeps each cell at four objects: the cell,
        // its background, the image, and a text or a dot.
        if (i < kTextFields) {
            auto text = std::make_unique<GTextField>();
            TextStyle style;
            style.size = 24;
            style.color = Color{255, 255, 255, 255};
            style.align = HAlign::Center;
            style.singleLine = true;
            text->SetStyle(style);
            text->SetSize(34, 24);
            text->SetXY(0, 24);
            text->SetText(std::to_string(i));
            cell->AddChild(std::move(text));
        } else {
            auto dot = std::make_unique<GGraph>();
            dot->DrawEllipse(10, 10, Color{255, 200, 87, 255});
            dot->SetXY(12, 34);
            cell->AddChild(std::move(dot));
        }
        if (i < kTweens) {
            // The turns take 1.0 to 1.6 s depending on the index (cell 10 takes 1.3 s), so the
            // images do not rotate in step. The endless repeat keeps the tweens running through
            // the measured frames.
            imgRaw->TweenRotate(360, 1.0f + static_cast<float>(i % 7) * 0.1f)
                .SetEase(EaseType::Linear)
                .SetRepeat(-1);
        }
        scene->AddChild(std::move(cell));
    }
    for (int i = 0; i < kEmitters; ++i) {
        auto holder = std::make_unique<GGraph>();
        holder->SetXY(120.0f + 240.0f * static_cast<float>(i), 1100);
        holder->SetSize(10, 10);
        if (ParticleEmitter* e = holder->SetEffect("Box/star_tx")) e->Play();
        scene->AddChild(std::move(holder));
    }
    return scene;
}

}  // namespace

int RunUiBenchmark() {
    using namespace gui;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves the renderer null too, so the one check below covers both steps.
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "bench ui: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    TextureCache::Instance().SetRenderer(sdl);
    GComponent* scene = BuildScene();
    const int objects = GObject::liveObjects();

    using Clock = std::chrono::steady_clock;
    std::vector<double> updateMs, drawMs;
    std::vector<int> drawCalls, textRenders;
    std::vector<double> damaged, repainted;  // share of the canvas
    std::vector<uint64_t> allocs;
    updateMs.reserve(kFrames);
    drawMs.reserve(kFrames);
    drawCalls.reserve(kFrames);
    textRenders.reserve(kFrames);
    allocs.reserve(kFrames);
    for (int frame = 0; frame < kWarmupFrames + kFrames; ++frame) {
        // The allocation readings enclose the clock readings, so the count covers both the update
        // and the composing of this frame.
        const uint64_t a0 = AllocationCount();
        const auto t0 = Clock::now();
        Automation::UpdateFrame(1.0f / 60);
        const auto t1 = Clock::now();
        // Composed as the window's frames are: only what changed is repainted.
        Automation::ComposeFrame(sdl, 720, 1280, frame == 0);
        const auto t2 = Clock::now();
        const uint64_t a1 = AllocationCount();
        // The forced full repaint of frame 0 falls in the warm-up and does not reach the damage
        // figures.
        if (frame < kWarmupFrames) continue;
        // Samples are stored after the second allocation reading, so growth of these vectors is
        // not charged to the frame.
        updateMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        drawMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        drawCalls.push_back(Automation::LastDrawCalls());
        const RetainedCanvas::Report& composed = Automation::LastCompose();
        // The canvas has 921,600 pixels, so 92,160 damaged ones are stored as 0.1 and printed as
        // 10.0%.
        damaged.push_back(static_cast<double>(composed.damagedPixels) / (720.0 * 1280.0));
        repainted.push_back(static_cast<double>(composed.repaintedPixels) / (720.0 * 1280.0));
        textRenders.push_back(TextLayout::rendersThisFrame());
        allocs.push_back(a1 - a0);
    }
    const uint64_t maxAllocs = *std::max_element(allocs.begin(), allocs.end());
    uint64_t totalAllocs = 0;
    for (uint64_t a : allocs) totalAllocs += a;
    const int maxRenders = *std::max_element(textRenders.begin(), textRenders.end());
    std::vector<double> calls(drawCalls.begin(), drawCalls.end());

    std::printf(
        "bench ui: %d objects, %d running tweens, %d text fields, %d particle emitters, %d frames after %d "
        "warm-up\n",
        objects, GTween::runningTweens(), kTextFields, GGraph::liveEffects(), kFrames, kWarmupFrames);
    std::printf("update ms: median %.3f  p99 %.3f\n", Percentile(updateMs, 0.5), Percentile(updateMs, 0.99));
    std::printf("draw ms:   median %.3f  p99 %.3f\n", Percentile(drawMs, 0.5), Percentile(drawMs, 0.99));
    std::printf("draw calls per frame: median %.0f\n", Percentile(calls, 0.5));
    std::printf("damaged area per frame: median %.1f%%  max %.1f%%; repainted median %.1f%%\n",
                Percentile(damaged, 0.5) * 100, Percentile(damaged, 1.0) * 100,
                Percentile(repainted, 0.5) * 100);
    std::printf("text re-renders per frame: max %d\n", maxRenders);
    std::printf("heap allocations per frame: max %llu  mean %.2f\n",
                static_cast<unsigned long long>(maxAllocs),
                static_cast<double>(totalAllocs) / static_cast<double>(allocs.size()));
    // The maximum decides, not the mean: a single allocation in 600 frames would print a mean of
    // 0.00 and still fail.
    const bool ok = maxAllocs == 0 && maxRenders == 0;
    std::printf("goals (0 allocations, 0 text re-renders per frame): %s\n", ok ? "met" : "NOT met");

    // The order matters: the scene is disposed of and one zero-length update runs while the
    // renderer still exists, then the cache lets go of it, and only then is it destroyed. The
    // surface goes last because the software renderer draws into it.
    scene->Dispose();
    Automation::UpdateFrame(0);
    TextureCache::Instance().SetRenderer(nullptr);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return ok ? 0 : 1;
}

}  // namespace app
