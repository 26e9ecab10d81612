// The retained canvas against full repaints: what the window shows after a frame composed from the
// canvas (only the damaged rectangles repainted) must equal, pixel for pixel, the same frame drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"

namespace gui {
namespace {

using Automation::UpdateFrame;
using test::ToolkitTest;
constexpr int kW = 720, kH = 1280;

// A software "window" (a memory surface) and a second target for reference frames drawn whole. A
// window that keeps its frame shows the surface; one that does not shows what was presented last,
// and its surface is scribbled over after every present, as an undefined back buffer would be.
class RetainedWindow {
  public:
    explicit RetainedWindow(bool kept) : kept_(kept) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        reference_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    }
    ~RetainedWindow() {
        TextureCache::Instance().SetRenderer(nullptr);
        SDL_DestroyTexture(reference_);
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    const RetainedCanvas::Report& Compose(bool repaintAll = false) {
        Automation::ComposeFrame(sdl_, kW, kH, repaintAll, kept_ && !repaintAll);
        const RetainedCanvas::Report& r = Automation::LastCompose();
        if (r.path == partial()) ++partialFrames;
        if (!kept_ && r.presented) {
            shown_ = Read(nullptr);
            SDL_SetRenderTarget(sdl_, nullptr);
            SDL_SetRenderDrawColor(sdl_, 255, 0, 255, 255);
            SDL_RenderClear(sdl_);
        }
        return r;
    }
    SDL_Renderer* sdl() const { return sdl_; }
    // What the window shows.
    std::vector<uint32_t> Shown() { return kept_ ? Read(nullptr) : shown_; }
    // How a small change reaches this window.
    RetainedCanvas::Path partial() const {
        return kept_ ? RetainedCanvas::Path::InPlace : RetainedCanvas::Path::Canvas;
    }
    // An empty string when the window shows exactly what a full repaint draws; else the first difference.
    std::string DiffFromFullRepaint() {
        const std::vector<uint32_t> window = Shown();
        SDL_SetRenderTarget(sdl_, reference_);
        Automation::RepaintLastFrame(sdl_);
        const std::vector<uint32_t> whole = Read(reference_);
        SDL_SetRenderTarget(sdl_, nullptr);
        int differing = 0, first = -1;
        for (size_t i = 0; i < window.size(); ++i) {
            if ((window[i] & 0xFFFFFFu) == (whole[i] & 0xFFFFFFu)) continue;
            if (first < 0) first = int(i);
            ++differing;
        }
        if (differing == 0) return "";
        char text[128];
        std::snprintf(text, sizeof text, "%d pixels differ, first at %d,%d: %06X on the window, %06X whole",
                      differing, first % kW, first / kW, window[size_t(first)] & 0xFFFFFFu,
                      whole[size_t(first)] & 0xFFFFFFu);
        return text;
    }
    // Composes frames until one presents nothing (shapes seen twice move to cached masks on the way).
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            Automation::UpdateFrame(1.0f / 60);
            if (!Compose().presented) return;
        }
        ADD_FAILURE() << "the frame never settled";
    }
    int partialFrames = 0;  // frames that repainted only what changed

  private:
    std::vector<uint32_t> Read(SDL_Texture* target) {
        SDL_SetRenderTarget(sdl_, target);
        std::vector<uint32_t> px(size_t(kW) * kH);
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4);
        return px;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* reference_ = nullptr;
    bool kept_;
    std::vector<uint32_t> shown_ = std::vector<uint32_t>(size_t(kW) * kH, 0);
};

// Each test runs on a window that keeps its frame (changes drawn in place) and on one that does
// not (changes drawn into the canvas texture, which is copied whole).
class RetainedCanvasTest : public ToolkitTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Window, RetainedCanvasTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "KeepsFrame" : "LosesFrame");
                         });

void Descendants(GObject* o, std::vector<GObject*>& out) {
    auto* c = dynamic_cast<GComponent*>(o);
    if (!c) return;
    for (int i = 0; i < c->numChildren(); ++i) {
        out.push_back(c->GetChildAt(i));
        Descendants(c->GetChildAt(i), out);
    }
}

// Every component of every shipped package (the windows, their parts, the gallery): drawn, then
// changed in small ways (a part hidden and shown again, a text edited, two parts swapped), each
// frame checked against a full repaint.
TEST_P(RetainedCanvasTest, EveryPackageComponentMatchesAFullRepaint) {
    RetainedWindow window(GetParam());
    std::vector<std::string> folders;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(MERGEDUO_RES_DIR) / "UI"))
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    int components = 0;
    for (const std::string& folder : folders) {
        UIPackage* package = UIPackage::AddPackage("UI/" + folder);
        ASSERT_NE(package, nullptr) << folder;
        for (const PackageItem& item : package->items()) {
            if (item.kind != PackageItemKind::Component) continue;
            SCOPED_TRACE(folder + "/" + item.name);
            auto obj = package->CreateObject(item.name);
            if (!obj) continue;
            GObject* view = GRoot::inst().AddChild(std::move(obj));
            ++components;
            UpdateFrame(1.0f / 60);
            window.Compose(true);
            EXPECT_EQ(window.DiffFromFullRepaint(), "") << "first frame";
            window.Compose();  // the canvas catches up
            std::vector<GObject*> parts;
            Descendants(view, parts);
            std::vector<std::function<void()>> changes;
            for (size_t k : {parts.size() / 4, parts.size() / 2, parts.size() * 3 / 4}) {
                if (k >= parts.size()) continue;
                GObject* part = parts[k];
                changes.push_back([part] { part->SetVisible(!part->visible()); });
                changes.push_back([part] { part->SetVisible(!part->visible()); });
            }
            for (GObject* part : parts) {
                if (part->text().empty()) continue;
                changes.push_back([part] { part->SetText(part->text() + "7"); });
                break;
            }
            if (auto* c = dynamic_cast<GComponent*>(view); c && c->numChildren() >= 2)
                changes.push_back([c] { c->SetChildIndex(c->GetChildAt(0), 1); });
            for (size_t i = 0; i < changes.size(); ++i) {
                changes[i]();
                UpdateFrame(1.0f / 60);
                window.Compose();
                EXPECT_EQ(window.DiffFromFullRepaint(), "") << "after change " << i;
            }
            view->Dispose();
            UpdateFrame(1.0f / 60);
        }
    }
    EXPECT_GT(components, 20);
    EXPECT_GT(window.partialFrames, components) << "the small changes repainted only around them";
}

// A scene with a running tween, a particle effect, a transition and a text that changes: every
// frame of two seconds equals its full repaint, whichever way it was composed.
TEST_P(RetainedCanvasTest, AnimatedFramesMatchFullRepaints) {
    constexpr const char* kScene = R"(<package name="Anim">
  <component name="Scene" size="720,1280">
    <graph name="bg" size="720,1280" color="#F4EBDD"/>
    <graph name="card" xy="60,160" size="600,300" color="#FF7A59" radius="36"/>
    <graph name="dot" xy="500,600" size="80,80" color="#3BB273" radius="40"/>
    <transition name="pulse">
      <key target="dot" time="0" scale="1,1" alpha="1"/>
      <key target="dot" time="0.5" scale="1.3,1.3" alpha="0.5"/>
    </transition>
  </component>
</package>)";
    RetainedWindow window(GetParam());
    ASSERT_NE(UIPackage::AddPackageFromText(kScene, "Anim/package.xml", "."), nullptr);
    auto obj = UIPackage::CreateObject("Anim", "Scene");
    ASSERT_NE(obj, nullptr);
    auto* view = static_cast<GComponent*>(GRoot::inst().AddChild(std::move(obj)));
    Transition* pulse = view->GetTransition("pulse");
    ASSERT_NE(pulse, nullptr);
    pulse->Play(nullptr, -1, 0);
    auto* box = AddTo<GGraph>(*view, "box", 100, 900, 60, 60);
    box->DrawRect(60, 60, Color{230, 90, 60, 255}, 12);
    box->TweenMove(Vec2{400, 980}, 1.5f);
    auto* sparks = AddTo<GGraph>(*view, "sparks", 360, 1100, 10, 10);
    ParticleEmitter* emitter = sparks->SetEffect("Box/star_tx");
    ASSERT_NE(emitter, nullptr);
    emitter->Play();
    auto* label = AddTo<GTextField>(*view, "label", 100, 250, 400, 60);
    TextStyle style;
    style.size = 32;
    label->SetStyle(style);

    std::vector<RetainedCanvas::Path> paths;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 20 == 0) label->SetText("frame " + std::to_string(frame));
        UpdateFrame(1.0f / 60);
        const RetainedCanvas::Report& r = window.Compose(frame == 0);
        paths.push_back(r.path);
        if (r.presented) {
            ASSERT_EQ(window.DiffFromFullRepaint(), "") << "frame " << frame;
        }
    }
    EXPECT_GT(std::count(paths.begin(), paths.end(), window.partial()), 100)
        << "the animations are small: most frames repaint only around them";
    UIPackage::RemovePackage("Anim");
}

// At rest nothing is drawn or presented; any one small change is drawn on the very next frame, and
// only around it.
TEST_P(RetainedCanvasTest, RestPresentsNothingAndOnePixelChangesShowNextFrame) {
    RetainedWindow window(GetParam());
    auto* scene = AddTo<GComponent>(GRoot::inst(), "scene", 0, 0, float(kW), float(kH));
    auto* back = AddTo<GGraph>(*scene, "back", 0, 0, float(kW), float(kH));
    back->DrawRect(float(kW), float(kH), Color{250, 240, 220, 255});
    auto* a = AddTo<GGraph>(*scene, "a", 100, 300, 200, 200);
    a->DrawRect(200, 200, Color{200, 60, 60, 255}, 24);
    auto* b = AddTo<GGraph>(*scene, "b", 150, 350, 200, 200);
    b->DrawRect(200, 200, Color{60, 60, 200, 255}, 24);
    auto* label = AddTo<GTextField>(*scene, "label", 400, 800, 260, 60);
    TextStyle style;
    style.size = 30;
    style.color = Color{40, 40, 40, 255};
    label->SetStyle(style);
    label->SetText("Score 1000");

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"label text", [&] { label->SetText("Score 1001"); }},
        {"colour one step",
         [&] {
             a->DrawRect(200, 200, Color{201, 60, 60, 255}, 24);
         }},
        {"order swap", [&] { scene->SetChildIndex(b, 1); }},
        {"one pixel move", [&] { b->SetXY(b->x() + 1, b->y()); }},
    };
    UpdateFrame(1.0f / 60);
    EXPECT_TRUE(window.Compose(true).presented);
    window.Settle();
    for (int i = 0; i < 5; ++i) {
        UpdateFrame(1.0f / 60);
        EXPECT_FALSE(window.Compose().presented) << "settled frame " << i;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        UpdateFrame(1.0f / 60);
        const RetainedCanvas::Report r = window.Compose();
        EXPECT_TRUE(r.presented);
        EXPECT_EQ(r.path, window.partial());
        EXPECT_GT(r.damagedPixels, 0);
        EXPECT_LT(r.damagedPixels, kW * kH / 10) << "only around the change";
        EXPECT_EQ(window.DiffFromFullRepaint(), "");
        window.Settle();
    }
    // A window that lost its content is repainted whole even when nothing changed.
    const RetainedCanvas::Report r = window.Compose(true);
    EXPECT_TRUE(r.presented);
    EXPECT_EQ(window.DiffFromFullRepaint(), "");
}

// A change of renderer in the texture cache, even one and back (a screenshot drawn by another
// renderer), releases the canvas and the renderer's own textures (solid fill, shape masks): the
// next frame is made anew and shows exactly what the window showed before.
TEST_P(RetainedCanvasTest, ARendererSwapInTheTextureCacheStartsTheFrameOver) {
    RetainedWindow window(GetParam());
    auto* scene = AddTo<GComponent>(GRoot::inst(), "scene", 0, 0, float(kW), float(kH));
    auto* back = AddTo<GGraph>(*scene, "back", 0, 0, float(kW), float(kH));
    back->DrawRect(float(kW), float(kH), Color{250, 240, 220, 255});
    auto* card = AddTo<GGraph>(*scene, "card", 100, 300, 300, 200);
    card->DrawRect(300, 200, Color{200, 60, 60, 255}, 40);
    auto* dot = AddTo<GGraph>(*scene, "dot", 450, 700, 120, 120);
    dot->DrawEllipse(120, 120, Color{60, 160, 90, 200});
    UpdateFrame(1.0f / 60);
    window.Compose(true);
    window.Settle();
    const std::vector<uint32_t> before = window.Shown();

    SDL_Surface* elsewhere = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* other = SDL_CreateSoftwareRenderer(elsewhere);
    TextureCache::Instance().SetRenderer(other);
    TextureCache::Instance().SetRenderer(window.sdl());
    SDL_DestroyRenderer(other);
    SDL_FreeSurface(elsewhere);

    UpdateFrame(1.0f / 60);
    EXPECT_TRUE(window.Compose().presented) << "the frame is drawn anew";
    window.Settle();
    const std::vector<uint32_t> after = window.Shown();
    EXPECT_EQ(std::count_if(before.begin(), before.end(),
                            [&, i = size_t(0)](uint32_t px) mutable { return px != after[i++]; }),
              0);
    EXPECT_EQ(window.DiffFromFullRepaint(), "");
}

}  // namespace
}  // namespace gui
