#include "app/FrameBenchmark.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "core/Core.h"
#include "gui/Gui.h"
#include "platform/Platform.h"
#include "ui/WindowManager.h"
#include "ui/widgets/ButtonFlash.h"
#include "ui/window/WindowBase.h"

namespace app {
namespace {

constexpr int kSettleFrames = 240;    // splash, then the menu's entrance and what it offers
constexpr int kCloseFrames = 60;      // the offers closing again
constexpr int kBaselineFrames = 180;  // 3 s each
constexpr int kMenuFrames = 600;      // 10 s of menu: three sweeps of the start button
constexpr int kTransitionCycles = 4;
constexpr int kTransitionHold = 45;    // frames between opening and closing the settings window
constexpr int kTransitionFrames = 20;  // measured of them: the window's animation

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

// The ways a frame reaches the window, compared in one run.
enum class Mode { Full, Canvas, InPlace };
constexpr int kModes = 3;

FrameCost RunOneFrame(bool retained) {
    auto& app = platform::App::Instance();
    // The run is longer than the idle notice's half minute; its hint would make each mode measure a
    // different screen.
    if (game::WindowManager::Instance) game::WindowManager::Instance->ResetIdle();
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

void UseMode(Mode mode) {
    auto& app = platform::App::Instance();
    if (mode == Mode::Full) {
        app.SetComposeCallback(nullptr);  // clear, draw everything, present: every frame
        return;
    }
    // Canvas: every change goes through the canvas texture, as on a window that loses its frame. The
    // first frame of a mode is drawn whole: the frames before it did not keep the canvas's lists.
    const bool inPlace = mode == Mode::InPlace;
    app.SetComposeCallback(
        [inPlace, first = true](SDL_Renderer* r, int w, int h, bool repaintAll, bool windowKept) mutable {
            const bool all = repaintAll || first;
            first = false;
            return gui::Automation::ComposeFrame(r, w, h, all, windowKept && inPlace && !all);
        });
}

// Whatever the menu offered on opening (the daily reward, a review prompt) is closed: the scenarios
// measure the menu itself.
void CloseOffers() {
    auto* windows = game::WindowManager::Instance;
    if (!windows) return;
    const std::vector<game::WindowBase*> open = windows->Windows();
    for (game::WindowBase* w : open)
        if (w->IsShowing() && w->WndName() != "MenuWnd") w->Close();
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
    CloseOffers();
    for (int i = 0; i < kCloseFrames; ++i) app.RunFrame();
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

    Tally rest[kModes], sweep[kModes], transition[kModes];
    double wall[kModes] = {0, 0, 0};
    int inPlaceFrames = 0;
    for (int mode = 0; mode < kModes; ++mode) {
        const bool retained = Mode(mode) != Mode::Full;
        UseMode(Mode(mode));
        const double w0 = WallSeconds();
        for (int i = 0; i < kMenuFrames; ++i) {
            const bool sweeping = Sweeping();
            const FrameCost c = RunOneFrame(retained);
            (sweeping ? sweep[mode] : rest[mode]).Add(c.cpu, c.presented, c.damaged);
            if (retained && c.presented > 0 &&
                gui::Automation::LastCompose().path == gui::RetainedCanvas::Path::InPlace)
                ++inPlaceFrames;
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
                    // The same frames in every mode: the window's show or hide animation.
                    const bool moving = i < kTransitionFrames;
                    const FrameCost c = RunOneFrame(retained);
                    if (moving) transition[mode].Add(c.cpu, c.presented, c.damaged);
                }
            }
        }
    }
    UseMode(Mode::InPlace);

    std::printf("bench frame: renderer %s, canvas %dx%d px, %d Hz\n", info.name, w, h,
                platform::Time::ScreenRefreshRate());
    std::printf(
        "baseline: clear + present %.2f ms CPU per frame; one full-screen texture copy + present %.2f ms\n",
        clearPresent, fullCopy);
    std::printf("%-22s %-9s %6s %9s %10s %12s\n", "scenario", "mode", "frames", "presented", "damaged",
                "cpu ms/frame");
    const char* modes[kModes] = {"full", "canvas", "in-place"};
    for (int mode = 0; mode < kModes; ++mode) PrintRow("menu at rest", modes[mode], rest[mode]);
    for (int mode = 0; mode < kModes; ++mode) PrintRow("menu, button sweep", modes[mode], sweep[mode]);
    for (int mode = 0; mode < kModes; ++mode)
        PrintRow("full-screen transition", modes[mode], transition[mode]);
    for (int mode = 0; mode < kModes; ++mode) {
        const double cpu = rest[mode].cpu + sweep[mode].cpu;
        std::printf("menu, %d frames (%.1f s) %s: %.2f s process CPU\n", kMenuFrames, wall[mode], modes[mode],
                    cpu);
    }
    if (inPlaceFrames == 0)
        std::printf(
            "this window does not keep its frame between presents: in-place frames went through the "
            "canvas\n");
    // The goals hold for what the game uses: in place where the window keeps its frame.
    const int used = int(Mode::InPlace);
    const bool restOk = rest[used].CpuMs() <= clearPresent;
    const bool sweepOk = sweep[used].CpuMs() <= fullCopy;
    const bool transitionOk = transition[used].CpuMs() <= transition[0].CpuMs() * 1.1;
    std::printf(
        "goals: at rest <= clear+present: %s; sweep <= one full-screen copy: %s; transition no worse "
        "than a full repaint: %s\n",
        restOk ? "met" : "NOT met", sweepOk ? "met" : "NOT met", transitionOk ? "met" : "NOT met");
    return 0;
}

}  // namespace app
