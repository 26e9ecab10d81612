#pragma once
// Hooks for the app's frame loop and its automation runner: input in, a frame's update and draw,
// and the script commands that address UI objects by path.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "gui/render/RetainedCanvas.h"
#include "platform/Input.h"

struct SDL_Renderer;

namespace gui {

class GObject;

namespace Automation {

// Hand every platform input event here (platform::App::SetInputHandler).
void HandleInput(const platform::InputEvent& event);
// Ticks timers, tweens, transitions, list scrolling and particles by one frame.
void UpdateFrame(float dtSec);
// Draws GRoot into the renderer (platform::App::SetDrawCallback).
// A full repaint (screenshots, offscreen canvases).
void DrawFrame(SDL_Renderer* sdl, int pixelWidth, int pixelHeight);
// The window's frame through the retained canvas: only what changed since the frame the window shows
// is repainted, and nothing at all when nothing changed. True when there is a new frame to present.
// repaintAll: the window lost its content (first frame, resize, expose). windowKept: the window's
// target still holds the frame presented last, so the change is repainted on it in place.
bool ComposeFrame(SDL_Renderer* sdl, int pixelWidth, int pixelHeight, bool repaintAll,
                  bool windowKept = false);
// Draws the frame recorded last (by DrawFrame or ComposeFrame) whole into the renderer's current
// target, which must be the size it was recorded for: the full repaint a composed frame must equal.
void RepaintLastFrame(SDL_Renderer* sdl);
// What the last ComposeFrame did.
const RetainedCanvas::Report& LastCompose();
// Draw calls of the last DrawFrame or ComposeFrame.
int LastDrawCalls();

// PATH: the name of a top-level object (a child of GRoot, or of a layer directly under it; the
// top-most showing one wins), then child names separated by '/'. Empty = GRoot.
GObject* FindByPath(std::string_view path, std::string& error);
// Presses and releases at the object's centre through the stage, exactly as a finger would.
// False with `error` when nothing matches, the object is not showing, or something covers it.
bool Click(std::string_view path, std::string& error);
// {"name","type","visible","text","x","y","rx","ry","width","height","children":[...]}
std::optional<nlohmann::json> DumpUi(std::string_view path, std::string& error);
nlohmann::json DumpObject(const GObject& object);

// Debug counters of live toolkit resources; a window created and destroyed leaves them unchanged.
struct LiveCounts {
    int objects = 0;
    int textures = 0;
    int tweens = 0;
    int packages = 0;
    int timers = 0;
    int transitions = 0;
    int effects = 0;
    bool operator==(const LiveCounts&) const = default;
};
LiveCounts CurrentLiveCounts();
std::string ToString(const LiveCounts& counts);

}  // namespace Automation
}  // namespace gui
