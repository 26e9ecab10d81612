#pragma once
// Draws in canvas pixels: callers pass full transforms (design units * content scale already applied).
#include <SDL.h>

#include <span>
#include <vector>

#include "gui/render/Texture.h"
#include "gui/render/Types.h"

namespace gui {

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* sdl);

    void BeginFrame(Color clear);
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

    int drawCalls() const { return drawCalls_; }  // since BeginFrame
    SDL_Renderer* sdl() const { return sdl_; }

  private:
    void Submit(SDL_Texture* texture);
    void AddVertex(const Affine& m, float x, float y, SDL_Color c, float u = 0, float v = 0);
    void ApplyClip();
    // Fills the convex outline scratch_ (screen pixels) with a half-pixel soft edge.
    void FillConvexScreen(SDL_Color c);
    bool Hidden() const { return clippedOut_; }

    SDL_Renderer* sdl_;
    int drawCalls_ = 0;
    std::vector<SDL_Rect> clips_;
    bool clippedOut_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<float> scratch_;
    std::vector<int> ringScratch_;
};

}  // namespace gui
