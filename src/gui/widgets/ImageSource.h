#pragma once
// An image file drawn at some size: SVGs are rasterised for the size on screen (re-rasterised only
// when that pixel size changes), PNGs are loaded once at their own size.
#include <filesystem>

#include "gui/render/Types.h"

struct SDL_Renderer;

namespace gui {

class ImageSource {
  public:
    void SetFile(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }
    bool empty() const { return file_.empty(); }
    // The texture for a box of width x height design units at `contentScale` pixels per unit.
    const TextureRef& Get(float width, float height, float contentScale);
    void Clear();

  private:
    std::filesystem::path file_;
    bool svg_ = false;
    TextureRef texture_;
    int pixelWidth_ = -1, pixelHeight_ = -1;
    SDL_Renderer* renderer_ = nullptr;  // textures belong to one renderer (screenshots use another)
};

}  // namespace gui
