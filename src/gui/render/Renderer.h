#pragma once
// Draws in canvas pixels: callers pass full transforms (design units * content scale already applied).
//
// Drawing records first: every call becomes one or more items of a display list (the geometry with
// its texture, blend mode and clip, the box of pixels it can touch and a hash of all of it), and
// nothing reaches SDL until the list is submitted. EndFrame() submits what was recorded so far to the
// current target, so call it before reading or presenting the target. A deferred renderer leaves that
// to its owner, which may submit only the parts of the list that changed (RetainedCanvas).
//
// On submission, consecutive items that share texture, blend mode and clip travel as one
// SDL_RenderGeometry call, in the order they were made; whatever lies under an opaque item that covers
// the whole area being drawn is skipped.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "gui/render/ShapeSpriteCache.h"
#include "gui/render/Texture.h"
#include "gui/render/Types.h"

namespace gui {

// One recorded draw: a run of geometry (indices into the list's vertices) or a plain rectangle fill.
struct DrawItem {
    enum class Kind : uint8_t { Geometry, Fill };
    Kind kind = Kind::Geometry;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;  // clip holds a clip rectangle
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Texture* texture = nullptr;
    uint64_t textureId = 0;
    int v0 = 0, v1 = 0, i0 = 0, i1 = 0;
    SDL_FRect rect{0, 0, 0, 0};   // Fill
    SDL_Color color{0, 0, 0, 0};  // Fill
    SDL_Rect box{0, 0, 0, 0};     // every pixel the item may change, within its clip and the canvas
    SDL_Rect opaque{0, 0, 0, 0};  // pixels it sets whatever lies beneath (w = 0: none)
    // An upright image not drawn 1:1: SDL's software renderer copies it with a scaled blit whose
    // sampling shifts when a clip cuts it, so a partial repaint has to take it whole.
    bool scaledBlit = false;
    uint64_t hash = 0;  // content, state, clip and box: equal hashes draw equal pixels
};

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* sdl);

    // Starts recording a frame; its first item clears the canvas to `clear`.
    void BeginFrame(Color clear);
    // Closes the recording and, unless deferred, submits everything not submitted yet to the current
    // target. Drawing may continue afterwards (a later EndFrame submits the rest).
    void EndFrame();
    // A deferred renderer only records; its owner submits with Submit().
    void SetDeferred(bool deferred) { deferred_ = deferred; }
    bool deferred() const { return deferred_; }

    // The frame recorded since BeginFrame.
    const std::vector<DrawItem>& items() const { return items_; }
    int canvasWidth() const { return canvasW_; }
    int canvasHeight() const { return canvasH_; }
    // Draws the recorded items that touch `area` (canvas pixels; nullptr: the whole canvas) to the
    // current target, clipped to it. The pixels inside come out exactly as a full submission makes them.
    void Submit(const SDL_Rect* area);
    // A quad of width x height local units showing `src` (texture pixels; w = 0 means the whole texture).
    void DrawTexture(const TextureRef& tex, const Rect& src, const Affine& toScreen, float width,
                     float height, Color tint, float alpha);
    void FillRect(const Affine& toScreen, float width, float height, Color c, float alpha,
                  float cornerRadius = 0);
    void FillEllipse(const Affine& toScreen, float width, float height, Color c, float alpha);
    // xy: x,y pairs in local units; a simple (convex or concave, non self-intersecting) polygon.
    void FillPolygon(const Affine& toScreen, std::span<const float> xy, Color c, float alpha);
    // A border lineWidth wide inside the bounds; a corner radius rounds it as FillRect rounds a fill.
    void StrokeRect(const Affine& toScreen, float width, float height, Color c, float alpha, float lineWidth,
                    float cornerRadius = 0);
    void StrokeEllipse(const Affine& toScreen, float width, float height, Color c, float alpha,
                       float lineWidth);

    // Image fill amount 0..1: Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise
    // from the top.
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    void DrawTextureFilled(const TextureRef& tex, const Affine& toScreen, float width, float height,
                           Color tint, float alpha, FillMethod method, float amount);

    // Many small textured squares in one draw call (particles). Positions and sizes in local units,
    // rotation in radians; additive adds light instead of covering.
    struct Sprite {
        float x = 0, y = 0, size = 1, rotation = 0;
        Color color;
    };
    void DrawSprites(const TextureRef& tex, std::span<const Sprite> sprites, const Affine& toScreen,
                     float alpha, bool additive);

    // Clips are axis-aligned in screen space; a pushed clip intersects the current one.
    void PushClip(const Affine& toScreen, float width, float height);
    void PopClip();

    // SDL submissions since BeginFrame (the clear aside).
    int drawCalls() const { return drawCalls_; }
    SDL_Renderer* sdl() const { return sdl_; }

  private:
    // Opens (or continues) the item for this state and returns the index of its next vertex.
    int Begin(SDL_Texture* texture, uint64_t textureId, SDL_BlendMode blend);
    int Begin(const TextureRef& texture, SDL_BlendMode blend) {
        return Begin(texture->sdl(), texture->id(), blend);
    }
    int BeginSolid(SDL_BlendMode blend);
    // Finishes the open item: its box, opaque area and hash; an item that touches no pixel is dropped.
    void CloseItem();
    void AddFill(const SDL_FRect& rect, SDL_Color c);
    void SubmitItems(size_t from, const SDL_Rect* area);
    void FlushBatch();
    void SetClip(const SDL_Rect& clip);
    void AddVertex(const Affine& m, float x, float y, SDL_Color c, float u = 0, float v = 0);
    void AddQuadIndices(int base);
    // Indices of a band between an outer and an inner edge, given as `points` (outer, inner) pairs.
    void AddRingIndices(int base, int points);
    void ApplyClip();
    // The canvas within the item's clip.
    SDL_Rect Bounds(const DrawItem& item) const;
    // Fills the convex outline scratch_ (screen pixels) with a half-pixel soft edge; each pixel inside is
    // covered once, so translucent shapes blend evenly.
    void FillConvexScreen(SDL_Color c);
    bool Hidden() const { return clippedOut_; }
    // Whether the screen-space box of (0,0)-(w,h) under m misses the clip (or the canvas) entirely.
    bool Outside(const Affine& m, float x0, float y0, float x1, float y1) const;
    bool OutsideScreen(float x0, float y0, float x1, float y1) const;
    // Solid colour shares one white texture so shapes batch together and, on the software renderer,
    // blend per pixel instead of through a scratch surface per triangle.
    SDL_Texture* Solid() const;
    // Draws an upright shape from its cached coverage mask; false when it has to be drawn from geometry.
    bool DrawShapeMask(ShapeSpriteCache::Kind kind, const Affine& m, float width, float height, float radius,
                       SDL_Color c);

    SDL_Renderer* sdl_;
    bool deferred_ = false;
    int drawCalls_ = 0;
    int canvasW_ = 0, canvasH_ = 0;
    std::vector<SDL_Rect> clips_;
    bool clippedOut_ = false;
    // The recording.
    std::vector<DrawItem> items_;
    bool open_ = false;  // items_.back() is still collecting geometry
    size_t submitted_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // Submission: one batch of geometry in SDL's terms, and the clip SDL has.
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    SDL_Rect sdlClip_{0, 0, -1, -1};
    std::vector<float> scratch_;
    std::vector<int> ringScratch_;
    std::vector<float> ring_;
    // FillConvexScreen's bands: the heights they start at, the ring with the points where they meet it,
    // and the triangles drawn after the first of each band.
    std::vector<float> levels_;
    std::vector<float> outline_;
    std::vector<int> lower_;
    TextureRef white_;
    ShapeSpriteCache shapes_;
};

}  // namespace gui
