#pragma once
// Draws in canvas pixels: callers pass full transforms (design units * content scale already applied).
//
// Consecutive draws that share texture, blend mode and clip are collected and submitted as one
// SDL_RenderGeometry call, in the order they were made. Geometry is queued, not drawn: EndFrame() (or
// a state change) submits it, so call EndFrame() before reading or presenting the target.
#include <SDL.h>

#include <span>
#include <vector>

#include "gui/render/ShapeSpriteCache.h"
#include "gui/render/Texture.h"
#include "gui/render/Types.h"

namespace gui {

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* sdl);

    void BeginFrame(Color clear);
    // Submits everything still queued. Drawing may continue afterwards (it starts a new batch).
    void EndFrame();
    // A quad of width x height local units showing `src` (texture pixels; w = 0 means the whole texture).
    void DrawTexture(const TextureRef& tex, const Rect& src, const Affine& toScreen, float width,
                     float height, Color tint, float alpha);
    void FillRect(const Affine& toScreen, float width, float height, Color c, float alpha,
                  float cornerRadius = 0);
    void FillEllipse(const Affine& toScreen, float width, float height, Color c, float alpha);
    // xy: x,y pairs in local units; a simple (convex or concave, non self-intersecting) polygon.
    void FillPolygon(const Affine& toScreen, std::span<const float> xy, Color c, float alpha);
    void StrokeRect(const Affine& toScreen, float width, float height, Color c, float alpha, float lineWidth);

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

    // SDL submissions since BeginFrame (queued geometry counts once it is submitted).
    int drawCalls() const { return drawCalls_; }
    // For drawing with SDL directly: call EndFrame() first so queued geometry lands underneath.
    SDL_Renderer* sdl() const { return sdl_; }

  private:
    // Opens (or continues) the batch for this state and returns the index of its next vertex.
    int Begin(SDL_Texture* texture, SDL_BlendMode blend);
    void Flush();
    void AddVertex(const Affine& m, float x, float y, SDL_Color c, float u = 0, float v = 0);
    void AddQuadIndices(int base);
    void ApplyClip();
    // Fills the convex outline scratch_ (screen pixels) with a half-pixel soft edge.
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
    int drawCalls_ = 0;
    int canvasW_ = 0, canvasH_ = 0;
    std::vector<SDL_Rect> clips_;
    bool clippedOut_ = false;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<float> scratch_;
    std::vector<int> ringScratch_;
    std::vector<float> ring_;
    TextureRef white_;
    ShapeSpriteCache shapes_;
};

}  // namespace gui
