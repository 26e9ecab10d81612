#pragma once
// Antialiased coverage masks of upright rounded rectangles and ellipses, rasterised once per pixel size
// and drawn as textured quads. On the software renderer a soft-edged shape drawn from triangles
// costs several times what copying its mask does; a GPU does not mind either way.
//
// A size is only rasterised the second time it is asked for in a later frame, so shapes whose size
// animates keep drawing from geometry instead of making a texture every frame.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "gui/render/Texture.h"

namespace gui {

class ShapeSpriteCache {
  public:
    enum class Kind : uint8_t { RoundedRect, Ellipse };
    struct Mask {
        SDL_Texture* texture = nullptr;
        uint64_t textureId = 0;
        int width = 0, height = 0;  // pixels
    };

    explicit ShapeSpriteCache(SDL_Renderer* sdl);

    void BeginFrame() {
        ++frame_;
        createdThisFrame_ = 0;
    }
    // The mask for a shape of w x h pixels (radius in pixels for rounded rectangles) whose top-left
    // corner lies at (fracX, fracY) (quarter pixels) inside its pixel; the mask starts one pixel up and
    // left of that pixel. A null texture means "draw it another way".
    // The colour is part of the mask: SDL's software blitters are several times slower with colour
    // modulation than without, so only alpha is left to modulate.
    Mask Get(Kind kind, float w, float h, float radius, float fracX, float fracY, SDL_Color rgb);
    int size() const { return int(entries_.size()); }

    static constexpr int kMaxPixels = 256 * 256;
    static constexpr int kMaxEntries = 128;
    static constexpr int kMaxCreatedPerFrame = 8;

  private:
    struct Key {
        Kind kind = Kind::RoundedRect;
        int w = 0, h = 0, r = 0, fx = 0, fy = 0;  // quarter pixels
        uint32_t rgb = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        TextureRef texture;
        int width = 0, height = 0;
        uint64_t lastUse = 0;
    };
    struct Sighting {
        Key key;
        uint64_t frame = 0;
    };
    TextureRef Rasterise(const Key& key, int width, int height);

    SDL_Renderer* sdl_;
    uint64_t frame_ = 1;
    int createdThisFrame_ = 0;
    std::vector<Entry> entries_;
    std::array<Sighting, 64> seen_{};
    size_t nextSeen_ = 0;
};

}  // namespace gui
