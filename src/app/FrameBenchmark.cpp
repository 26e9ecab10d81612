#include "app/FrameBenchmark.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "core/Core.h"
#include "gui/Gui.h"
#include "platform/Platform.h"
#include "ui/widgets/ButtonFlash.h"

namespace app {
namespace {

constexpr int kSettleFrames = 240;    // splash, then the menu's entrance
constexpr int kBaselineFrames = 180;  // 3 s each
constexpr int kMenuFrames = 600;      // 10 s of menu: three sweeps of the start button
constexpr int kTransitionCycles = 4;
constexpr int kTransitionHold = 45;  // frames between opening and closing the settings window

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double WallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Frames of one kind within a scenario.
struct Tally {
    int frames = 0;
    int64_t presented = 0;
    double cpu = 0;
    double damaged = 0;  // summed share of the canvas that changed on screen
    void Add(double cpuSec, int64_t presentedNow, double damagedShare) {
        ++frames;
        cpu += cpuSec;
        presented += presentedNow;
        damaged += damagedShare;
    }
    double CpuMs() const { return frames ? cpu * 1000 / frames : 0; }
    double DamagedPercent() const { return frames ? damaged * 100 / frames : 0; }
};

void CollectFlashes(gui::GObject* o, std::vector<const game::ButtonFlash*>& out) {
    if (const auto* flash = dynamic_cast<const game::ButtonFlash*>(o)) out.push_back(flash);
    if (auto* c = dynamic_cast<gui::GComponent*>(o))
        for (int i = 0; i < c->numChildren(); ++i) CollectFlashes(c->GetChildAt(i), out);
}

bool Sweeping() {
    std::vector<const game::ButtonFlash*> flashes;
    CollectFlashes(&gui::GRoot::inst(), flashes);
    for (const game::ButtonFlash* f : flashes)
        if (f->visibleOnStage() && f->SweepAt(platform::Time::frameTime()) >= 0) return true;
    return false;
}

// One frame of the game; what it cost and what it showed.
struct FrameCost {
    double cpu = 0;
    int64_t presented = 0;
    double damaged = 0;
};

FrameCost RunOneFrame(bool retained) {
    auto& app = platform::App::Instance();
    const int64_t p0 = app.FramesPresented();
    const double c0 = CpuSeconds();
    app.RunFrame();
    FrameCost cost;
    cost.cpu = CpuSeconds() - c0;
    cost.presented = app.FramesPresented() - p0;
    int w = 0, h = 0;
    app.PixelSize(w, h);
    if (!retained) {
        cost.damaged = 1;
    } else if (cost.presented > 0 && w > 0 && h > 0) {
        cost.damaged = static_cast<double>(gui::Automation::LastCompose().damagedPixels) /
                       (static_cast<double>(w) * static_cast<double>(h));
    }
    return cost;
}

void UseRetainedCanvas(bool retained) {
    auto& app = platform::App::Instance();
    if (retained) {
        app.SetComposeCallback([](SDL_Renderer* r, int w, int h, bool repaintAll) {
            return gui::Automation::ComposeFrame(r, w, h, repaintAll);
        });
    } else {
        app.SetComposeCallback(nullptr);  // clear, draw everything, present: every frame
    }
}

double Baseline(SDL_Renderer* sdl, SDL_Texture* copy, int w, int h) {
    const double c0 = CpuSeconds();
    for (int i = 0; i < kBaselineFrames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_RenderSetViewport(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0x2B, 0x2F, 0x4A, 255);
        SDL_RenderClear(sdl);
        if (copy) {
            const SDL_Rect dst{0, 0, w, h};
            SDL_RenderCopy(sdl, copy, nullptr, &dst);
        }
        SDL_RenderPresent(sdl);
    }
    return (CpuSeconds() - c0) * 1000 / kBaselineFrames;
}

void PrintRow(const char* scenario, const char* mode, const Tally& t) {
    std::printf("%-22s %-9s %6d %9lld %9.1f%% %12.2f\n", scenario, mode, t.frames,
                static_cast<long long>(t.presented), t.DamagedPercent(), t.CpuMs());
}

}  // namespace

int RunFrameBenchmark() {
    auto& app = platform::App::Instance();
    SDL_Renderer* sdl = app.Renderer();
    if (app.Headless() || !sdl) {
        std::fprintf(stderr, "bench frame: needs a window (a display; Xvfb will do)\n");
        return 1;
    }
    for (int i = 0; i < kSettleFrames; ++i) app.RunFrame();
    int w = 0, h = 0;
    app.PixelSize(w, h);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);

    // Baselines on the same renderer at the same size.
    const double clearPresent = Baseline(sdl, nullptr, w, h);
    SDL_Texture* full = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    double fullCopy = 0;
    if (full) {
        SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(sdl, full);
        SDL_SetRenderDrawColor(sdl, 200, 120, 40, 255);
        SDL_RenderClear(sdl);
        SDL_SetRenderTarget(sdl, nullptr);
        fullCopy = Baseline(sdl, full, w, h);
        SDL_DestroyTexture(full);
    }

    Tally rest[2], sweep[2], transition[2];
    double wall[2] = {0, 0};
    for (int mode = 0; mode < 2; ++mode) {
        const bool retained = mode == 1;
        UseRetainedCanvas(retained);
        const double w0 = WallSeconds();
        for (int i = 0; i < kMenuFrames; ++i) {
            const bool sweeping = Sweeping();
            const FrameCost c = RunOneFrame(retained);
            (sweeping ? sweep[mode] : rest[mode]).Add(c.cpu, c.presented, c.damaged);
        }
        wall[mode] = WallSeconds() - w0;
        for (int cycle = 0; cycle < kTransitionCycles; ++cycle) {
            for (int step = 0; step < 2; ++step) {
                if (step == 0) {
                    game::MsgSender::SendNil(game::MsgID::OpenSettingWnd);
                } else {
                    app.InjectInput(platform::InputEvent{platform::InputEvent::Kind::Back});
                }
                for (int i = 0; i < kTransitionHold; ++i) {
                    const bool moving = gui::Transition::playingCount() > 0 || i == 0;
                    const FrameCost c = RunOneFrame(retained);
                    if (moving) transition[mode].Add(c.cpu, c.presented, c.damaged);
                }
            }
        }
    }
    UseRetainedCanvas(true);

    std::printf("bench frame: renderer %s, canvas %dx%d px, %d Hz\n", info.name, w, h,
                platform::Time::ScreenRefreshRate());
    std::printf(
        "baseline: clear + present %.2f ms CPU per frame; one full-screen texture copy + present %.2f ms\n",
        clearPresent, fullCopy);
    std::printf("%-22s %-9s %6s %9s %10s %12s\n", "scenario", "mode", "frames", "presented", "damaged",
                "cpu ms/frame");
    const char* modes[2] = {"full", "retained"};
    for (int mode = 0; mode < 2; ++mode) PrintRow("menu at rest", modes[mode], rest[mode]);
    for (int mode = 0; mode < 2; ++mode) PrintRow("menu, button sweep", modes[mode], sweep[mode]);
    for (int mode = 0; mode < 2; ++mode) PrintRow("full-screen transition", modes[mode], transition[mode]);
    for (int mode = 0; mode < 2; ++mode) {
        const double cpu = rest[mode].cpu + sweep[mode].cpu;
        std::printf("menu, %d frames (%.1f s) %s: %.2f s process CPU\n", kMenuFrames, wall[mode], modes[mode],
                    cpu);
    }
    const bool restOk = rest[1].CpuMs() <= clearPresent;
    const bool sweepOk = sweep[1].CpuMs() <= fullCopy;
    const bool transitionOk = transition[1].CpuMs() <= transition[0].CpuMs() * 1.1;
    std::printf(
        "goals: at rest <= clear+present: %s; sweep <= one full-screen copy: %s; transition no worse "
        "than a full repaint: %s\n",
        restOk ? "met" : "NOT met", sweepOk ? "met" : "NOT met", transitionOk ? "met" : "NOT met");
    return 0;
}

}  // namespace app
