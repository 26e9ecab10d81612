#pragma once
// The frame loop with two backends: a real SDL window (vsync) or headless (offscreen, virtual clock).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Input.h"

struct SDL_Renderer;

namespace platform {

struct AppConfig {
    bool headless = false;
    int windowWidth = 540,
        windowHeight = 960;  // initial window size in pixels (sdl); headless canvas is 720x1280
    std::string title = "Merge Duo";
};

class App {
  public:
    static App& Instance();
    ~App();

    // False + one clear log line when no window can be made.
    bool Start(const AppConfig& config);
    bool Headless() const;
    // Engine objects, updated every frame in creation order.
    GameObject& CreateObject(std::string name);
    // Runs one frame: deliver host calls posted from other threads, poll/queue input, hand input events
    // to the input handler, update every object, draw, present. Returns false once quit was requested;
    // a stop signal (StopSignal) requests it with exit code 0.
    bool RunFrame();
    // RunFrame until quit, then Shutdown; returns the exit code.
    int Run();
    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const;
    // Calls OnApplicationQuit on every component, destroys the objects, closes the window.
    // Safe to call twice; Start may follow.
    void Shutdown();

    // Real events and injected ones go through the same queue and the same handler.
    void InjectInput(const InputEvent& event);  // delivered at the next RunFrame, before Update
    void SetInputHandler(std::function<void(const InputEvent&)> handler);
    void AddInputObserver(std::function<void(const InputEvent&, int64_t frame)> observer);  // for --record

    // The renderer is a real window's (sdl, vsync) or an offscreen software renderer of 720x1280
    // (headless). No logical size is set: the draw callback gets the pixel size and the UI scales.
    // In a window the canvas is letterboxed: the callback draws in a viewport of PixelSize at 0,0.
    SDL_Renderer* Renderer();
    void PixelSize(int& w, int& h) const;
    void SetDrawCallback(std::function<void(SDL_Renderer*, int pixelWidth, int pixelHeight)> draw);
    // The window's frames, when set, come from this instead of the draw callback: it draws only what
    // changed and returns false when nothing did, and the window then is not presented that frame (the
    // loop still keeps its pace). repaintAll: the window lost its content (first frame, resize, expose).
    // windowKept: the window still holds the frame presented last (its back buffer survives).
    void SetComposeCallback(
        std::function<bool(SDL_Renderer*, int pixelWidth, int pixelHeight, bool repaintAll, bool windowKept)>
            compose);
    // Frames the window has presented since Start (0 headless).
    int64_t FramesPresented() const;
    // Renders one frame at 720x1280 offscreen and saves it as PNG; false + log on failure. Headless draws
    // into its software canvas; the window backend draws with its own renderer into a 720x1280 target
    // texture, because textures the UI made belong to that renderer.
    bool SavePNG(const std::filesystem::path& file);
    bool Focused() const;
    // Brings the window to the front at the next frame where the desktop allows (a second copy of
    // the game asks for it). Async-signal-safe: a signal handler may call it.
    static void RequestRaise();

    // A full-screen activity over the game (an ad), as a phone pauses the app behind it: while
    // suspended only objects marked RunsWhileSuspended update and frame time stands still (real
    // time goes on); input, host calls and drawing go on.
    void SetSuspended(bool suspended);
    bool Suspended() const;
    // Tells every object's components that the app lost or regained focus now, as the host does
    // when an activity covers the game or leaves it (not an input event: nothing records it).
    void SendFocus(bool focused);

    // Design canvas size.
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;

  private:
    App();
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace platform
