#pragma once
// Puts a recorded frame on the window while repainting only what changed, like a compositor.
//
// The frame's display list is compared with the one the window shows: the damage is the union of the
// boxes of items added, removed or changed (in content, drawing path, state, clip or order). Nothing
// damaged: nothing is drawn and the window is not presented. Small damage: the damaged rectangles
// (merged to a few) are repainted into a canvas-sized target texture under a clip, and the texture is
// copied to the window without blending. A window that keeps its content between presents (its back
// buffer survives) needs no copy: the damaged rectangles are repainted on the window itself, under a
// clip, and the canvas texture is not used at all. Large damage: the frame is drawn straight to the window
// and the canvas catches up later from its own list (on the next small change, or on the first frame at
// rest). The pixels are the same either way: a repainted rectangle is drawn from the same items, in the same
// order, as a full repaint draws it.
#include <SDL.h>

#include <vector>

#include "gui/render/Renderer.h"
#include "gui/render/Texture.h"

namespace gui {

class RetainedCanvas {
  public:
    // Canvas: repainted into the canvas texture, copied whole to the window. InPlace: repainted on a
    // window that kept the last frame. Straight: the whole frame drawn on the window.
    enum class Path { Unchanged, Canvas, InPlace, Straight };
    struct Report {
        Path path = Path::Unchanged;
        bool presented = false;   // the window's target holds a new frame to present
        int damagedPixels = 0;    // area that changed on the window (sum of the damage rectangles)
        int repaintedPixels = 0;  // area drawn this frame (the canvas rectangles, or all of a straight frame)
        int rects = 0;            // damage rectangles after merging
    };

    static constexpr int kMaxRects = 4;
    // Damage above this share of the canvas is drawn straight to the window.
    static constexpr float kLargeDamage = 0.5f;

    explicit RetainedCanvas(SDL_Renderer* sdl);
    RetainedCanvas(const RetainedCanvas&) = delete;
    RetainedCanvas& operator=(const RetainedCanvas&) = delete;

    // The renderer has recorded a frame (deferred) for the window's current target and viewport.
    // repaintAll: the window lost its content (first frame, resize, expose). windowKept: the window's
    // target still holds the frame presented last (its back buffer survives a present).
    Report Compose(Renderer& frame, bool repaintAll, bool windowKept = false);
    const Report& last() const { return last_; }

    // Damage between two recorded frames as at most kMaxRects rectangles; returns the summed area.
    int Damage(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after, int width, int height,
               std::vector<SDL_Rect>& rects);

  private:
    struct Count {
        uint64_t hash = 0;  // 0: free slot
        int before = 0, after = 0;
    };
    Count& Slot(uint64_t hash);
    bool EnsureCanvas(int width, int height);
    // Grows the rectangles until none cuts a scaled upright image (software renderer only).
    void TakeScaledImagesWhole(const std::vector<DrawItem>& items, int width, int height);
    void RepaintCanvas(Renderer& frame, const std::vector<SDL_Rect>& rects);
    // The frame went to the window: it is what the window shows from now on.
    void Presented(const std::vector<DrawItem>& items, Report& report);

    SDL_Renderer* sdl_;
    bool software_ = false;
    TextureRef canvas_;
    int canvasW_ = 0, canvasH_ = 0;
    bool canvasValid_ = false;       // canvasItems_ describes what the canvas texture holds
    bool windowValid_ = false;       // windowItems_ describes what the window shows
    int windowW_ = 0, windowH_ = 0;  // the size it was drawn at
    bool canvasIsWindow_ = false;    // both lists are the same frame
    std::vector<DrawItem> canvasItems_;
    std::vector<DrawItem> windowItems_;
    std::vector<SDL_Rect> rects_;
    std::vector<Count> counts_;  // open addressing, reused from frame to frame
    Report last_;
};

}  // namespace gui
