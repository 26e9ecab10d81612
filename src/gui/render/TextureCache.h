#pragma once
// Image files as textures, cached by (file, pixel size) and shared through ref-counted handles.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "gui/render/Texture.h"
#include "gui/render/Types.h"

namespace gui {

class TextureCache {
  public:
    static TextureCache& Instance();

    // Textures are created for this renderer; cached ones are dropped when it changes.
    void SetRenderer(SDL_Renderer* sdl);
    SDL_Renderer* renderer() const { return sdl_; }
    // Changes with every change of renderer: whatever was drawn with the textures of an earlier
    // generation (a retained canvas, cached shape masks) must be made again.
    uint64_t generation() const { return generation_; }

    // Decoded images are refused beyond this side (pixels) or beyond the cache's byte budget.
    static constexpr int kMaxImageSide = 4096;
    static constexpr int64_t kDefaultByteBudget = int64_t{256} << 20;

    // An image file: SVG rasterised at exactly pixelWidth x pixelHeight, PNG loaded as-is (0 = natural size).
    // Missing or broken files: one log line per file, and a soft grey placeholder box. An image whose
    // decoded size passes kMaxImageSide or the byte budget (after dropping textures nobody holds) is
    // never decoded: one log line naming the file, and nullptr (nothing is drawn).
    TextureRef LoadImage(const std::filesystem::path& file, int pixelWidth = 0, int pixelHeight = 0);
    // SVG size attributes / viewBox, PNG header; 0 x 0 when unreadable. Never decodes the picture.
    void NaturalSize(const std::filesystem::path& file, int& w, int& h);
    int liveTextures() const;   // debug counter (tests assert it returns to its start value)
    int64_t liveBytes() const;  // decoded bytes of the live image textures
    void SetByteBudget(int64_t bytes) { byteBudget_ = bytes; }  // tests; kDefaultByteBudget otherwise
    void Purge();                                               // drops textures nobody holds

    // A texture from CPU pixels for this renderer (used by text and particles); nullptr without a renderer.
    TextureRef FromSurface(SDL_Surface* surface);

  private:
    TextureCache() = default;
    TextureRef Placeholder(int w, int h);
    TextureRef Counted(SDL_Surface* surface);  // an image texture, counted by liveTextures()
    bool Affordable(const std::filesystem::path& file, int w, int h);  // false: one log line per file

    using Key = std::tuple<std::string, int, int>;
    SDL_Renderer* sdl_ = nullptr;
    uint64_t generation_ = 0;
    int64_t byteBudget_ = kDefaultByteBudget;
    std::map<Key, TextureRef> cache_;
    std::map<std::string, std::pair<int, int>> naturalSizes_;
    std::set<std::string> reported_;
};

}  // namespace gui
