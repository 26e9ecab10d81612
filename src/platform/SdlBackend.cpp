/*
 * Runs the game's window on SDL: it opens window and renderer, turns SDL events into input in
 * canvas units, draws into a centred letterbox and paces the frames. BeginFrame feeds the clocks
 * and refreshes canvas_, which drawing and pointer conversion share. Draw records in presented_
 * whether a frame was shown, and EndFrame reads it to choose between vsync and sleeping, so Draw
 * belongs before EndFrame. Events that may spoil the window's picture go through LostContent,
 * whose flags the next Draw picks up. placement_ follows the windowed position and size, and is
 * saved on destruction for the next Create.
 */
#include "platform/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/PngFile.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace platform {
namespace {

constexpr int kFallbackRefreshRate = 60;

// The initial window: the canvas aspect at the requested height, shrunk to fit the screen.
void FitWindowSize(const AppConfig& config, int& w, int& h) {
    h = std::max(config.windowHeight, 160);
    w = h * App::kCanvasWidth / App::kCanvasHeight;
    SDL_Rect usable;
    // usable is filled in only when the call succeeds, so the result is tested first. With 1000
    // usable rows a request for 1200 becomes 900, while one for 800 stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
        h = usable.h * 9 / 10;
        w = h * App::kCanvasWidth / App::kCanvasHeight;
    }
}

constexpr int kMinWindowHeight = 160;

// Where the last run left the window, if that still fits one of today's displays.
std::optional<WindowPlacement> SavedPlacement() {
    std::optional<WindowPlacement> saved =
        WindowPlacement::FromText(KeyValueStore::Instance().GetString(WindowPlacement::kSettingKey));
    if (!saved) return std::nullopt;
    std::vector<WindowRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect b;
        // A display whose bounds cannot be read is left out, so the saved window is not measured
        // against an unset rectangle.
        if (SDL_GetDisplayBounds(i, &b) == 0) displays.push_back({b.x, b.y, b.w, b.h});
    }
    std::optional<WindowRect> rect = WindowPlacement::Usable(saved->rect, displays, kMinWindowHeight);
    if (!rect) return std::nullopt;
    // Only the rectangle is replaced; the saved full-screen flag is kept for Create.
    saved->rect = *rect;
    return saved;
}

// The game's mark for desktops that show a window's own icon.
void SetWindowIcon(SDL_Window* window) {
    // The default extensions do not include .svg, so it is passed here. The icon is optional: a
    // missing or unreadable file leaves the window without one.
    std::optional<std::filesystem::path> svg = Resources::Find("Icon/mergeduo", {".svg"});
    SDL_RWops* rw = svg ? SDL_RWFromFile(svg->c_str(), "rb") : nullptr;
    if (!rw) return;
    // Loading does not close the stream, so the close below serves success and failure alike. SDL
    // copies the icon, which is why the surface can be freed at once.
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 64, 64)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(rw);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const AppConfig& config, std::string& error) {
    // One finger is the pointer; we read touches ourselves, so SDL must not turn mice into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as the key SDLK_AC_BACK, which PollEvents reports as
    // Back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Desktops match the window to the desktop entry by these names.
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", "mergeduo");
    SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", "io.github.mergeduo.MergeDuo");
    // The window class names are read while the video driver starts, so the hints have to be set
    // before this call.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video init failed: ") + SDL_GetError();
        return nullptr;
    }
    int w = 0, h = 0;
    FitWindowSize(config, w, h);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // Needs the video subsystem running, because the saved rectangle is checked against the
    // present displays. When it is usable it replaces both the centred position and the fitted
    // size.
    std::optional<WindowPlacement> saved = SavedPlacement();
    if (saved) {
        x = saved->rect.x;
        y = saved->rect.y;
        w = saved->rect.w;
        h = saved->rect.h;
    }
    SDL_Window* window =
        SDL_CreateWindow(config.title.c_str(), x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        // No SdlBackend exists yet to clean up in its destructor, so each failing exit from here
        // on undoes by hand what has been set up so far.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Warn(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The same minimum height is given to WindowPlacement::Usable, so restored and resized windows
    // follow one limit.
    SDL_SetWindowMinimumSize(window, kMinWindowHeight * App::kCanvasWidth / App::kCanvasHeight,
                             kMinWindowHeight);
    SetWindowIcon(window);

    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    int refresh = kFallbackRefreshRate;
    // SDL reports a rate of 0 when it does not know it; the fallback of 60 then stays in place.
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    Time::SetScreenRefreshRate(refresh);
    // EndFrame leaves pacing to vsync while the target is not below the screen's rate, so the two
    // start out equal.
    Time::SetTargetFrameRate(refresh);
    Log::Info(std::string("Window ") + std::to_string(w) + "x" + std::to_string(h) + ", renderer " +
              info.name + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : "") + ", " +
              std::to_string(refresh) + " Hz");
    // SDL's software renderer reports vsync but presents at once: pace it by our own clock.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && std::string(info.name) != "software";
    auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, vsync));
    // Done after the constructor has read the windowed rectangle into placement_. Going full
    // screen earlier would record the desktop's size as the player's window.
    if (saved && saved->fullScreen) backend->ToggleFullScreen();
    return backend;
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : window_(window),
      renderer_(renderer),
      vsync_(vsync),
      frequency_(SDL_GetPerformanceFrequency()),
      startTicks_(SDL_GetPerformanceCounter()) {
    // Reads back what the window really got, since a window manager may not grant the position and
    // size asked for.
    SDL_GetWindowPosition(window_, &placement_.rect.x, &placement_.rect.y);
    SDL_GetWindowSize(window_, &placement_.rect.w, &placement_.rect.h);
    UpdateCanvasRect();
}

SdlBackend::~SdlBackend() {
    // The next run opens the window where the player left it (the store is written on quit).
    KeyValueStore::Instance().SetString(WindowPlacement::kSettingKey, placement_.ToText());
    KeyValueStore::Instance().Commit();
    // The renderer belongs to the window and both need the video subsystem, so they are taken down
    // in the reverse order of their creation.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlBackend::Seconds(Uint64 ticks) const {
    return static_cast<double>(ticks) / static_cast<double>(frequency_);
}

void SdlBackend::BeginFrame(int64_t) {
    Uint64 now = SDL_GetPerformanceCounter();
    // Gives Time two clocks, one that stands still while the app is in the background and one that
    // runs on. At 1000 ticks a second, with now 10000 past the start, 3000 ticks of finished
    // suspension and another begun 1000 ticks ago, suspended is 4000 and the clocks read 6 and 10
    // seconds.
    Uint64 suspended = suspendedTicks_ + (suspendedSince_ ? now - suspendedSince_ : 0);
    Time::BeginFrame(Seconds(now - startTicks_ - suspended), Seconds(now - startTicks_));
    // Cheap, and catches size changes that arrive without an event (display moves, DPI changes).
    UpdateCanvasRect();
}

void SdlBackend::ToggleFullScreen() {
    // The wanted state is stored only after SDL has accepted it, so a refused switch leaves the
    // flag matching the window and the next toggle tries the same change again.
    bool full = !placement_.fullScreen;
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn(std::string("Cannot change full screen: ") + SDL_GetError());
        return;
    }
    placement_.fullScreen = full;
    UpdateCanvasRect();
    // The switch may bring new window buffers, so whether they keep their content has to be probed
    // again.
    LostContent(true);
}

void SdlBackend::RememberWindowedRect() {
    // Full screen and maximised sizes belong to the desktop, not to the player's window.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowPosition(window_, &placement_.rect.x, &placement_.rect.y);
    SDL_GetWindowSize(window_, &placement_.rect.w, &placement_.rect.h);
}

void SdlBackend::UpdateCanvasRect() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // An output without area, as a hidden window may have, keeps the last good rectangle.
    if (ow <= 0 || oh <= 0) return;
    // The smaller ratio makes the whole canvas fit. For a canvas of 100 by 200 in an output of 400
    // by 400, the ratios are 4 and 2, so the scale is 2 and the canvas covers 200 by 400 pixels at
    // x 100, y 0.
    double scale =
        std::min(static_cast<double>(ow) / App::kCanvasWidth, static_cast<double>(oh) / App::kCanvasHeight);
    canvas_.w = std::max(1, static_cast<int>(std::lround(App::kCanvasWidth * scale)));
    canvas_.h = std::max(1, static_cast<int>(std::lround(App::kCanvasHeight * scale)));
    // An odd spare pixel goes to the right or bottom: 401 wide with a canvas of 200 gives x 100
    // and a right bar of 101, which FillLetterbox works out from the same rectangle.
    canvas_.x = (ow - canvas_.w) / 2;
    canvas_.y = (oh - canvas_.h) / 2;
}

void SdlBackend::PixelSize(int& w, int& h) const {
    w = canvas_.w;
    h = canvas_.h;
}

// Mouse positions come in window units, while canvas_ is in output pixels, and the two differ on
// high-DPI screens. In a window 800 wide with an output of 1600, x 100 becomes 200.
float SdlBackend::WindowToPixelX(int x) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return static_cast<float>(x) * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
}

float SdlBackend::WindowToPixelY(int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return static_cast<float>(y) * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
}

// Undoes the letterbox: takes off the canvas's corner, then scales pixels to canvas units. For a
// canvas 100 units wide drawn 200 pixels wide at x 100, pixel 300 gives (300 - 100) * 100 / 200 =
// 100, the right edge. Points on the bars are not clamped and come out below 0 or beyond the
// canvas size.
InputEvent SdlBackend::Pointer(InputEvent::Kind kind, float pixelX, float pixelY) const {
    InputEvent event{kind};
    event.x = (pixelX - static_cast<float>(canvas_.x)) * App::kCanvasWidth /
              static_cast<float>(std::max(canvas_.w, 1));
    event.y = (pixelY - static_cast<float>(canvas_.y)) * App::kCanvasHeight /
              static_cast<float>(std::max(canvas_.h, 1));
    return event;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    // Remembers where the pointer was last reported, so that losing the focus can release it at
    // that spot.
    auto emit = [&](const InputEvent& event) {
        if (event.kind == InputEvent::Kind::Press || event.kind == InputEvent::Kind::Move ||
            event.kind == InputEvent::Kind::Release) {
            lastX_ = event.x;
            lastY_ = event.y;
        }
        out.push_back(event);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                out.push_back(InputEvent{InputEvent::Kind::Quit});
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                // A repeated notice must not move the start forward, or the time since the first
                // one would count as play.
                if (!suspendedSince_) suspendedSince_ = SDL_GetPerformanceCounter();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (suspendedSince_) {
                    // Closes the open span into the total and clears the mark, so BeginFrame does
                    // not count it twice.
                    suspendedTicks_ += SDL_GetPerformanceCounter() - suspendedSince_;
                    suspendedSince_ = 0;
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        // The canvas is refitted before the rest of the queue is read, so pointer
                        // events behind this one are converted with the new layout.
                        UpdateCanvasRect();
                        RememberWindowedRect();
                        LostContent(true);
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        RememberWindowedRect();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        // The window was uncovered but its buffers are the same, so a full repaint
                        // is enough and no new probe is asked for.
                        LostContent(false);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        LostContent(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: {
                        InputEvent focus{InputEvent::Kind::Focus};
                        focus.focused = true;
                        out.push_back(focus);
                        break;
                    }
                    case SDL_WINDOWEVENT_FOCUS_LOST: {
                        // A finger or button held while focus goes would otherwise stay down forever.
                        if (pointer_ != PointerOwner::None) {
                            // Goes out ahead of the focus event, so a drag has ended by the time
                            // the game hears that focus is gone. With the owner cleared, the
                            // button or finger coming up later is ignored and no second Release
                            // follows.
                            InputEvent release{InputEvent::Kind::Release, lastX_, lastY_};
                            out.push_back(release);
                            pointer_ = PointerOwner::None;
                        }
                        InputEvent focus{InputEvent::Kind::Focus};
                        focus.focused = false;
                        out.push_back(focus);
                        break;
                    }
                    default:
                        break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The graphics device has dropped what textures or buffers held, so earlier pixels
                // cannot be built upon.
                LostContent(true);
                break;
            case SDL_KEYDOWN:
                // Holding a key down sends repeats, which would keep rotating the piece or flip
                // full screen back and forth.
                if (e.key.repeat) break;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        out.push_back(InputEvent{InputEvent::Kind::Back});
                        break;
                    case SDLK_r:
                        out.push_back(InputEvent{InputEvent::Kind::Rotate});
                        break;
                    case SDLK_SPACE:
                    case SDLK_p:
                        out.push_back(InputEvent{InputEvent::Kind::Pause});
                        break;
                    case SDLK_F11:
                        ToggleFullScreen();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes out of touches carry this id. The finger cases below
                // handle the touches themselves, so taking these too would count one touch twice.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (e.button.button == SDL_BUTTON_RIGHT) {
                    // Does not take the pointer, so the right button can rotate while the left one
                    // is dragging.
                    out.push_back(InputEvent{InputEvent::Kind::Rotate});
                    break;
                }
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // One owner at a time: while a finger holds the pointer, a mouse press is dropped,
                // and its moves and release are dropped too because the owner is not Mouse.
                if (pointer_ != PointerOwner::None) break;
                pointer_ = PointerOwner::Mouse;
                emit(
                    Pointer(InputEvent::Kind::Press, WindowToPixelX(e.button.x), WindowToPixelY(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the left button holds the pointer, so plain hovering is
                // not reported.
                if (e.motion.which == SDL_TOUCH_MOUSEID || pointer_ != PointerOwner::Mouse) break;
                emit(Pointer(InputEvent::Kind::Move, WindowToPixelX(e.motion.x), WindowToPixelY(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (pointer_ != PointerOwner::Mouse) break;
                pointer_ = PointerOwner::None;
                emit(Pointer(InputEvent::Kind::Release, WindowToPixelX(e.button.x),
                             WindowToPixelY(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ow = 1, oh = 1;
                // Finger positions are fractions of the window, so they scale straight to output
                // pixels: 0.5 of 1600 is 800. Window units do not come into it.
                SDL_GetRendererOutputSize(renderer_, &ow, &oh);
                float px = e.tfinger.x * static_cast<float>(ow);
                float py = e.tfinger.y * static_cast<float>(oh);
                if (e.type == SDL_FINGERDOWN) {
                    if (pointer_ != PointerOwner::None) break;  // single touch: later fingers are ignored
                    pointer_ = PointerOwner::Finger;
                    finger_ = e.tfinger.fingerId;
                    emit(Pointer(InputEvent::Kind::Press, px, py));
                } else if (pointer_ == PointerOwner::Finger && e.tfinger.fingerId == finger_) {
                    // Reached only for the finger that made the press. The owner is cleared before
                    // the Release goes out, so the next finger down can start a new press.
                    bool up = e.type == SDL_FINGERUP;
                    if (up) pointer_ = PointerOwner::None;
                    emit(Pointer(up ? InputEvent::Kind::Release : InputEvent::Kind::Move, px, py));
                }
                break;
            }
            default:
                break;
        }
    }
}

// Works in one of two ways. With draw alone, the window is cleared and drawn afresh and then
// presented. With compose, the callback may build on the previous picture and returns whether
// there is something to present.
void SdlBackend::Draw(const DrawCallback& draw, const ComposeCallback& compose) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // With compose the old frame may still be in the window to be drawn over in place, and
    // clearing would wipe it.
    if (!compose) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // The canvas is drawn inside its letterbox; the callback sees a 0,0-based area of PixelSize.
    SDL_RenderSetViewport(renderer_, &canvas_);
    // Assumed shown unless compose says otherwise; EndFrame relies on this value.
    presented_ = true;
    // The probe needs real presents, so it runs here, before compose draws, and not when the event
    // arrives. It is repeated only after LostContent reports changed buffers.
    if (compose && probePending_) {
        probePending_ = false;
        const bool keeps = ProbeKeepsContent();
        if (keeps != keepsContent_)
            Log::Info(keeps ? "The window keeps its frame between presents: changes are drawn in place"
                            : "The window does not keep its frame between presents: changes go through a "
                              "canvas texture");
        keepsContent_ = keeps;
        repaintAll_ = true;  // the probe drew over the window
        // The probe resets the viewport to the whole output, so the canvas area has to be set
        // again.
        SDL_RenderSetViewport(renderer_, &canvas_);
    }
    if (compose) {
        // Drawing in place is allowed only when the window keeps its frame and no full repaint is
        // due, since otherwise the old pixels cannot be relied on.
        presented_ = compose(renderer_, canvas_.w, canvas_.h, repaintAll_, keepsContent_ && !repaintAll_);
    } else if (draw) {
        draw(renderer_, canvas_.w, canvas_.h);
    }
    // A skipped frame leaves repaintAll_ set, so a repaint that is still owed carries over to the
    // next frame.
    if (!presented_) return;
    // Nothing was cleared on this path, so the bars may still hold probe colours or old pixels.
    if (compose) FillLetterbox();
    SDL_RenderPresent(renderer_);
    repaintAll_ = false;
    ++framesPresented_;
}

// Sets flags and does no drawing, so it can be called in the middle of event handling; several
// calls before the next Draw merge into one repaint and at most one probe.
void SdlBackend::LostContent(bool buffersChanged) {
    repaintAll_ = true;
    if (buffersChanged) probePending_ = true;
}

bool SdlBackend::ProbeKeepsContent() {
    // Each of four presents has its own colour; the frame presented last must still be on the target
    // after its present. A chain of two to four buffers shows an earlier colour there, an undefined
    // buffer anything. The colours are a step apart from the canvas's backdrop, so nothing flashes.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int ow = 0, oh = 0;
    // Answering false is the cautious result: it sends changes through the canvas texture instead
    // of relying on the window.
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow < 2 || oh < 2) return false;
    // One pixel at the bottom left, the first of the buffer: while the window is being resized the
    // renderer's output size may already be the new one while the buffer is still the old size, and
    // a read past its end crashes the software rasteriser.
    const SDL_Rect spot{0, oh - 1, 1, 1};
    bool keeps = true;
    // With two buffers taking turns, the read after step 1 finds blue 0x4A from step 0 where 0x4B
    // was just presented, and the loop ends with false. Only four matches in a row count as
    // keeping the frame.
    for (Uint8 step = 0; step < 4 && keeps; ++step) {
        const Uint8 blue = static_cast<Uint8>(0x4A + step);
        SDL_SetRenderDrawColor(renderer_, 0x2B, 0x2F, blue, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
        Uint32 pixel = 0;
        // The mask drops the alpha byte, so just red, green and blue are compared. The 4 is the
        // row length in bytes of a single 32-bit pixel.
        keeps = SDL_RenderReadPixels(renderer_, &spot, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0 &&
                (pixel & 0xFFFFFFu) == (0x2B2F00u | blue);
    }
    return keeps;
}

void SdlBackend::FillLetterbox() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Top and bottom bars span the full width and the side bars only the canvas's height, so none
    // overlap. Bars without area are skipped below.
    const SDL_Rect bars[4] = {{0, 0, ow, canvas_.y},
                              {0, canvas_.y + canvas_.h, ow, oh - canvas_.y - canvas_.h},
                              {0, canvas_.y, canvas_.x, canvas_.h},
                              {canvas_.x + canvas_.w, canvas_.y, ow - canvas_.x - canvas_.w, canvas_.h}};
    // The callback may have left blending on; with none, the black replaces what is there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
}

// Tests once whether vsync really holds the frames back, as some drivers report it without
// waiting. vsyncCheckFrames_ is 0 before a run, counts up during it and is -1 when the verdict is
// in.
void SdlBackend::CheckVsyncPaces(Uint64 now) {
    if (!vsync_ || vsyncCheckFrames_ < 0) return;  // off, or checked once already
    constexpr int kFrames = 120;
    if (!presented_) {
        vsyncCheckFrames_ = 0;  // only a run of presented frames says anything
        return;
    }
    if (vsyncCheckFrames_ == 0) vsyncCheckStart_ = now;
    // The first call sets the start and counts 1, so the 121st is the first to get past this line,
    // with 120 whole frame times between them.
    if (++vsyncCheckFrames_ <= kFrames) return;
    // Real vsync holds the run to the refresh rate; at under half of that time it is not pacing.
    const double seconds = Seconds(now - vsyncCheckStart_);
    // At 60 Hz the 120 frames should take 2 seconds; a run of less than 1 second turns vsync
    // pacing off.
    const double expected = kFrames / static_cast<double>(std::max(Time::ScreenRefreshRate(), 1));
    if (seconds < expected / 2) {
        Log::Info("Vsync does not pace the frames here; pacing by the clock");
        vsync_ = false;
    }
    vsyncCheckFrames_ = -1;  // checked once
}

// Ends the frame in one of two ways: it returns at once when vsync has already done the waiting,
// or it sleeps until a deadline kept in performance counter ticks.
void SdlBackend::EndFrame() {
    Uint64 now = SDL_GetPerformanceCounter();
    CheckVsyncPaces(now);
    int target = Time::targetFrameRate();
    // A presented frame has waited for vsync; a frame with nothing to present sleeps to its deadline.
    if (presented_ && vsync_ && (target <= 0 || target >= Time::ScreenRefreshRate())) {
        // Forgets the deadline, so a later frame paced by the clock starts from its own time and
        // not from an old one.
        nextDeadline_ = 0;
        return;
    }
    // A target of zero or less sets no rate of its own, so the screen's rate is used; the minimum
    // of 1 keeps the division below from failing.
    if (target <= 0) target = std::max(Time::ScreenRefreshRate(), 1);
    Uint64 period = frequency_ / static_cast<Uint64>(target);
    // With a period of 16 ms and a deadline of 100, a frame ending at 110 aims for 116 and waits
    // 6. One ending at 130 is more than a period late, so it restarts from 130 and aims for 146
    // rather than rushing several frames to catch up.
    if (nextDeadline_ == 0 || now > nextDeadline_ + period) nextDeadline_ = now;  // start, or fell behind
    nextDeadline_ += period;
    // The ticks are unsigned, so the comparison has to come before the subtraction. The delay is
    // cut to whole milliseconds, but the next deadline builds on this one and not on the wake-up
    // time, so the loss does not add up.
    if (now < nextDeadline_) SDL_Delay(static_cast<Uint32>((nextDeadline_ - now) * 1000 / frequency_));
}

void SdlBackend::Raise() {
    // Raising changes the stacking order and does not bring back a minimised window, so that is
    // done first.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

bool SdlBackend::SavePNG(const std::filesystem::path& file, const DrawCallback& draw) {
    // Textures belong to the renderer that made them, so the screenshot is drawn by the window's
    // renderer into an offscreen target of canvas size rather than by a separate software renderer.
    SDL_Texture* target =
        SDL_RenderTargetSupported(renderer_)
            ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                App::kCanvasWidth, App::kCanvasHeight)
            : nullptr;
    if (!target) {
        Log::Error("Cannot save screenshot " + file.string() + ": no offscreen target (" + SDL_GetError() +
                   ")");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, App::kCanvasWidth, App::kCanvasHeight, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    // The target is switched only once the surface exists, so a failed allocation leaves the
    // renderer on the window.
    bool ok = surface != nullptr && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (draw) draw(renderer_, App::kCanvasWidth, App::kCanvasHeight);
        // Pixels are read from the current target, so this has to happen before the renderer is
        // switched back to the window.
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                  surface->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    // Copied now, because the cleanup calls below could replace SDL's message. SavePngFile
    // overwrites it with its own reason if writing fails.
    std::string error = ok ? std::string() : SDL_GetError();
    if (ok) ok = SavePngFile(surface, file, error);
    if (!ok) Log::Error("Cannot save screenshot " + file.string() + ": " + error);
    // Freeing a null surface does nothing, so the path where the allocation failed can share this
    // cleanup.
    SDL_FreeSurface(surface);
    SDL_DestroyTexture(target);
    return ok;
}

}  // namespace platform
