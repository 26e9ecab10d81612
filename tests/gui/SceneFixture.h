/*
 * Resets the toolkit's global state around each test, so what one test adds to the root, stage,
 * tweens or timers does not reach the next. Tests derive from the fixture, build objects under the
 * root, then either send press, move and release events or step frames by hand. Log capture and
 * offscreen drawing are separate objects that work for as long as a test holds them.
 */
#pragma once
// Shared set-up for toolkit tests: a clean root, stage, tween and timer state, an offscreen software
// renderer, and helpers that drive input through the stage as the platform would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/Gui.h"
#include "platform/Log.h"

namespace gui::test {

using namespace gui::Automation;

inline void ResetToolkit() {
    GRoot::inst().RemoveChildren();
    Stage::inst().Reset();
    Stage::inst().SetTouchEnabled(true);
    Stage::inst().SetClickDragSensitivity(10);
    GTween::KillAll();
    Timers::inst().Clear();
    UpdateFrame(0);
}

class ToolkitTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetToolkit(); }
    void TearDown() override { ResetToolkit(); }

    static void Press(float x, float y) { HandleInput({platform::InputEvent::Kind::Press, x, y}); }
    static void Move(float x, float y) { HandleInput({platform::InputEvent::Kind::Move, x, y}); }
    static void Release(float x, float y) { HandleInput({platform::InputEvent::Kind::Release, x, y}); }
    static void Tap(float x, float y) {
        Press(x, y);
        Release(x, y);
    }
    // Runs frames of 1/60 s for `sec` seconds.
    static void Run(float sec) {
        // The step is fixed, so a length that is not a whole number of frames runs over: 0.02 s
        // takes two. The small margin keeps a sum that rounding leaves just under `sec` from
        // adding a frame.
        for (float t = 0; t < sec - 1e-6f; t += 1.0f / 60) UpdateFrame(1.0f / 60);
    }

    template <class T>
    static T* AddTo(GComponent& parent, std::string name, float x, float y, float w, float h) {
        auto obj = std::make_unique<T>();
        obj->SetName(std::move(name));
        obj->SetXY(x, y);
        obj->SetSize(w, h);
        // The parent takes ownership; the returned pointer is only for access and must not be
        // deleted.
        return parent.Add(std::move(obj));
    }
};

// Collects log lines while alive.
class LogCapture {
  public:
    // The callback holds `this`, so a capture must stay where it was built, neither copied nor
    // moved.
    LogCapture()
        : sub_(platform::Log::Subscribe([this](const std::string& text, const std::string&,
                                               platform::LogType) { lines.push_back(text); })) {}
    bool Contains(const std::string& part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

  private:
    // Declared after `lines` so it is built last and destroyed first: the callback never sees a
    // dead vector.
    platform::LogSubscription sub_;
};

// A 720 x 1280 software renderer for draw tests.
class OffscreenRenderer {
  public:
    OffscreenRenderer() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~OffscreenRenderer() {
        // The cache lets go of the renderer while it still exists, and the surface goes last
        // because the renderer draws into it.
        TextureCache::Instance().SetRenderer(nullptr);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Draw() { DrawFrame(renderer_, 720, 1280); }
    SDL_Renderer* sdl() const { return renderer_; }
    uint32_t Pixel(int x, int y) const {
        // Pitch is in bytes and a pixel is four, so a pitch of 2880 gives 720 per row. The result
        // reads 0xAARRGGBB; x and y are not range-checked.
        return static_cast<const uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace gui::test
