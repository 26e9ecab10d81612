#pragma once
// A GPU texture with its pixel size, created by TextureCache (images, text, particle sprites) and destroyed
// with its last handle. When its renderer goes away first, the GPU side is released early and the object
// stays as an empty texture that draws nothing.
#include <SDL.h>

#include "gui/render/Types.h"

namespace gui {

class Texture {
  public:
    Texture(SDL_Renderer* owner, SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return texture_; }
    SDL_Renderer* owner() const { return owner_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the process's lifetime: a texture made later never shares it, even at the same address.
    uint64_t id() const { return id_; }
    // Every pixel is fully opaque: the renderer draws it without blending unless it is tinted
    // translucent.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }

    static int Live();  // Texture objects alive (leak checks)
    // Destroys the GPU side of every texture made for `owner` (call before destroying that renderer).
    static void ReleaseAllFor(SDL_Renderer* owner);

  private:
    SDL_Renderer* owner_;
    SDL_Texture* texture_;
    int width_, height_;
    uint64_t id_;
    bool opaque_ = false;
};

}  // namespace gui
