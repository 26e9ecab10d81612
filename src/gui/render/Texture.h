#pragma once
// A GPU texture with its pixel size. Created by TextureCache / TextLayout; destroyed with the last handle.
#include <SDL.h>

#include "gui/render/Types.h"

namespace gui {

class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Number of Texture objects alive (debug counter for leak checks).
    static int Live();

  private:
    SDL_Texture* texture_;
    int width_, height_;
};

}  // namespace gui
