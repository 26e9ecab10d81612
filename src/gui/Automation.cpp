/*
 * Ties the toolkit to the app's frame loop and to scripts. In a frame, UpdateFrame advances what
 * is animating, then DrawFrame or ComposeFrame lets Record put the scene into a deferred renderer
 * and sends the result on. The renderer, its canvas and the draw count sit in one shared
 * FrameState, which the functions about the last frame read afterwards. On the script side,
 * FindByPath turns a path into an object, which is then clicked or dumped as JSON.
 */
#include "gui/Automation.h"

#include <cmath>
#include <memory>

#include "gui/anim/GTween.h"
#include "gui/anim/Timers.h"
#include "gui/anim/Transition.h"
#include "gui/events/Stage.h"
#include "gui/package/UIPackage.h"
#include "gui/render/Renderer.h"
#include "gui/render/Texture.h"
#include "gui/render/TextureCache.h"
#include "gui/scene/GRoot.h"
#include "gui/text/TextLayout.h"
#include "gui/widgets/GGraph.h"
#include "gui/widgets/GList.h"

namespace gui::Automation {
namespace {
// Kept between frames so that the last recording can be submitted again and the canvas can compare
// a new frame with the one before.
struct FrameState {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RetainedCanvas> canvas;
    SDL_Renderer* sdl = nullptr;
    uint64_t textureGeneration = 0;  // the texture cache's, when renderer and canvas were made
    int drawCalls = 0;
};
FrameState& Frame() {
    static FrameState* f = new FrameState();
    return *f;
}

// Prefers a showing object to a hidden one: with a hidden "Shop" on top of a showing "Shop", the
// lower one is returned. If none shows, the first hidden match found is the result, so that Click
// can report it as not showing rather than missing.
GObject* FindTopLevel(std::string_view name) {
    // Top-most first: the last child draws on top; windows usually sit in a layer under the root.
    GRoot& root = GRoot::inst();
    GObject* hidden = nullptr;
    for (int i = root.numChildren() - 1; i >= 0; --i) {
        GObject* c = root.GetChildAt(i);
        if (c->name() == name) {
            if (c->visible()) return c;
            if (!hidden) hidden = c;
        }
        if (auto* layer = dynamic_cast<GComponent*>(c)) {
            for (int j = layer->numChildren() - 1; j >= 0; --j) {
                GObject* w = layer->GetChildAt(j);
                if (w->name() != name) continue;
                if (w->visibleOnStage()) return w;
                if (!hidden) hidden = w;
            }
        }
    }
    return hidden;
}
}  // namespace

void HandleInput(const platform::InputEvent& event) {
    Stage::inst().HandleInput(event);
}

void UpdateFrame(float dtSec) {
    // The negated comparison also catches NaN: NaN and -0.5 become 0, while 7 becomes 1.
    if (!(dtSec >= 0) || dtSec > 1)
        dtSec = dtSec > 1 ? 1.0f : 0.0f;  // a stalled frame does not jump a minute
    // Timers run before tweens, so a tween started by a timer callback takes its first step in the
    // same frame.
    Timers::inst().Update(dtSec);
    GTween::Update(dtSec);
    Transition::UpdateAll(dtSec);
    GList::UpdateAll(dtSec);
    GGraph::UpdateEffects(dtSec);
}

namespace {
// Records the scene into the frame's renderer (deferred: nothing reaches SDL yet).
FrameState* Record(SDL_Renderer* sdl, int pixelWidth, int pixelHeight) {
    FrameState& f = Frame();
    if (!sdl) return nullptr;
    TextureCache& cache = TextureCache::Instance();
    // Must come before the generation is read below, since setting another renderer can release
    // the textures and so change the generation.
    cache.SetRenderer(sdl);
    // A change of renderer in the cache, even one and back, released the textures the renderer and
    // the canvas hold (solid fill, shape masks, the canvas itself): both start over.
    if (sdl != f.sdl || !f.renderer || cache.generation() != f.textureGeneration) {
        // ComposeFrame makes a new canvas when it next needs one; DrawFrame works without it.
        f.canvas.reset();
        f.renderer = std::make_unique<Renderer>(sdl);
        f.renderer->SetDeferred(true);
        f.sdl = sdl;
        f.textureGeneration = cache.generation();
    }
    TextLayout::ResetFrameCounters();
    f.renderer->BeginFrame(Color{0x2B, 0x2F, 0x4A, 255});
    GRoot::inst().DrawAll(*f.renderer, pixelWidth, pixelHeight);
    return &f;
}
}  // namespace

void DrawFrame(SDL_Renderer* sdl, int pixelWidth, int pixelHeight) {
    FrameState* f = Record(sdl, pixelWidth, pixelHeight);
    if (!f) return;
    // Up to here the scene was just recorded; this sends the whole recording to SDL.
    f->renderer->Submit(nullptr);
    f->drawCalls = f->renderer->drawCalls();
}

bool ComposeFrame(SDL_Renderer* sdl, int pixelWidth, int pixelHeight, bool repaintAll, bool windowKept) {
    FrameState* f = Record(sdl, pixelWidth, pixelHeight);
    if (!f) return false;
    if (!f->canvas) f->canvas = std::make_unique<RetainedCanvas>(sdl);
    const bool presented = f->canvas->Compose(*f->renderer, repaintAll, windowKept).presented;
    f->drawCalls = f->renderer->drawCalls();
    return presented;
}

// Submits the stored recording without walking the scene again, so UI changes made since then do
// not show. Nothing is drawn for an SDL renderer other than the one the frame was recorded with.
void RepaintLastFrame(SDL_Renderer* sdl) {
    FrameState& f = Frame();
    if (sdl && sdl == f.sdl && f.renderer) f.renderer->Submit(nullptr);
}

// Gives a default report while there is no canvas, which is also the case after Record has dropped
// it. Copy the report to keep it past the next frame, which may replace the canvas.
const RetainedCanvas::Report& LastCompose() {
    static const RetainedCanvas::Report none;
    const FrameState& f = Frame();
    return f.canvas ? f.canvas->last() : none;
}

int LastDrawCalls() {
    return Frame().drawCalls;
}

GObject* FindByPath(std::string_view path, std::string& error) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return &GRoot::inst();
    const size_t cut = path.find('/');
    const std::string_view first = path.substr(0, cut);
    GObject* o = FindTopLevel(first);
    if (!o) {
        error = "no window or top-level object named '" + std::string(first) + "'";
        return nullptr;
    }
    // For "/Shop/list/item" the leading slash is gone by now, first is "Shop" and rest is
    // "list/item"; the loop then takes one name per round.
    std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    while (!rest.empty()) {
        const size_t c = rest.find('/');
        const std::string_view part = rest.substr(0, c);
        rest = c == std::string_view::npos ? std::string_view{} : rest.substr(c + 1);
        // Doubled and trailing slashes are skipped, so "Shop//list/" resolves like "Shop/list".
        if (part.empty()) continue;
        // An object that is not a component has no children to search and ends in the same error
        // as a missing name.
        auto* com = dynamic_cast<GComponent*>(o);
        GObject* next = com ? com->FindChild(part) : nullptr;
        if (!next) {
            error = "'" + o->name() + "' has no child '" + std::string(part) + "'";
            return nullptr;
        }
        o = next;
    }
    return o;
}

bool Click(std::string_view path, std::string& error) {
    GObject* o = FindByPath(path, error);
    if (!o) return false;
    if (!o->visibleOnStage()) {
        error = std::string(path) + " is not showing";
        return false;
    }
    const ObjectRef ref = o->ref();
    const Vec2 c = o->RootCenter();
    GObject* hit = GRoot::inst().HitTest(c);
    bool inside = false;
    // The hit test returns the deepest object, so its parents are climbed too: a button hit
    // through its icon still counts as hit.
    for (GObject* h = hit; h; h = h->parent()) inside = inside || h == o;
    HandleInput(platform::InputEvent{platform::InputEvent::Kind::Press, c.x, c.y});
    HandleInput(platform::InputEvent{platform::InputEvent::Kind::Release, c.x, c.y});
    // The press and release have been sent by this point even if the object is covered; what
    // covers it received them, and the result tells the script so.
    if (!inside) {
        error = std::string(path) + " is covered by '" +
                (hit ? hit->name() : std::string("nothing touchable")) + "'";
        return false;
    }
    (void)ref;
    return true;
}

nlohmann::json DumpObject(const GObject& o) {
    // The object's own corner in root coordinates, written as rx and ry next to its plain x and y.
    const Vec2 r = o.LocalToRoot({0, 0});
    // Two decimals keep the dump readable: 12.3456 becomes 1234.56, rounds to 1235 and is written
    // as 12.35.
    auto round2 = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    nlohmann::json j = {{"name", o.name()},           {"type", o.typeName()},
                        {"visible", o.visible()},     {"text", o.text()},
                        {"x", round2(o.x())},         {"y", round2(o.y())},
                        {"rx", round2(r.x)},          {"ry", round2(r.y)},
                        {"width", round2(o.width())}, {"height", round2(o.height())}};
    nlohmann::json children = nlohmann::json::array();
    if (const auto* com = dynamic_cast<const GComponent*>(&o)) {
        // Recurses through the whole subtree, hidden children included; an object without children
        // gets an empty array.
        for (int i = 0; i < com->numChildren(); ++i) children.push_back(DumpObject(*com->GetChildAt(i)));
    }
    j["children"] = std::move(children);
    return j;
}

std::optional<nlohmann::json> DumpUi(std::string_view path, std::string& error) {
    GObject* o = FindByPath(path, error);
    if (!o) return std::nullopt;
    return DumpObject(*o);
}

LiveCounts CurrentLiveCounts() {
    LiveCounts c;
    c.objects = GObject::liveObjects();
    c.textures = Texture::Live();
    c.tweens = GTween::runningTweens();
    c.packages = UIPackage::livePackages();
    c.timers = Timers::inst().count();
    c.transitions = Transition::playingCount();
    c.effects = GGraph::liveEffects();
    return c;
}

std::string ToString(const LiveCounts& c) {
    return "objects " + std::to_string(c.objects) + ", textures " + std::to_string(c.textures) + ", tweens " +
           std::to_string(c.tweens) + ", packages " + std::to_string(c.packages) + ", timers " +
           std::to_string(c.timers) + ", transitions " + std::to_string(c.transitions) + ", effects " +
           std::to_string(c.effects);
}

}  // namespace gui::Automation
