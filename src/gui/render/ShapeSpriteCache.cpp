#include "gui/render/ShapeSpriteCache.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace gui {

namespace {

int Quarter(float v) {
    return int(std::lround(v * 4));
}

// Signed distance (pixels, negative inside) from p to a rounded rectangle centred at the origin.
float RoundedRectDistance(float px, float py, float halfW, float halfH, float r) {
    const float qx = std::fabs(px) - (halfW - r), qy = std::fabs(py) - (halfH - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Approximate signed distance to an ellipse with radii a, b centred at the origin (exact on the axes,
// well within a pixel elsewhere for the sizes drawn here).
float EllipseDistance(float px, float py, float a, float b) {
    const float k0 = std::hypot(px / a, py / b);
    const float k1 = std::hypot(px / (a * a), py / (b * b));
    if (k1 < 1e-6f) return -std::min(a, b);
    return k0 * (k0 - 1) / k1;
}

}  // namespace

ShapeSpriteCache::ShapeSpriteCache(SDL_Renderer* sdl) : sdl_(sdl) {
    entries_.reserve(kMaxEntries);
}

ShapeSpriteCache::Mask ShapeSpriteCache::Get(Kind kind, float w, float h, float radius, float fracX,
                                             float fracY, SDL_Color rgb) {
    if (!sdl_ || w <= 0 || h <= 0) return {};
    const Key key{kind,
                  Quarter(w),
                  Quarter(h),
                  kind == Kind::RoundedRect ? Quarter(radius) : 0,
                  Quarter(fracX) & 3,
                  Quarter(fracY) & 3,
                  (uint32_t(rgb.r) << 16) | (uint32_t(rgb.g) << 8) | rgb.b};
    for (Entry& e : entries_) {
        if (e.key == key) {
            if (!e.texture || !e.texture->sdl()) return {};  // its renderer has been released
            e.lastUse = frame_;
            return Mask{e.texture->sdl(), e.texture->id(), e.width, e.height};
        }
    }
    // One pixel of margin before the shape, and room for the half pixel of soft edge after it.
    const int width = int(std::ceil(float(key.fx) / 4 + float(key.w) / 4 + 1.5f));
    const int height = int(std::ceil(float(key.fy) / 4 + float(key.h) / 4 + 1.5f));
    if (width * height > kMaxPixels) return {};
    bool seenBefore = false;
    for (const Sighting& s : seen_) {
        if (s.frame != 0 && s.frame < frame_ && s.key == key) seenBefore = true;
    }
    if (!seenBefore || createdThisFrame_ >= kMaxCreatedPerFrame) {
        bool recorded = false;
        for (const Sighting& s : seen_) recorded = recorded || (s.frame != 0 && s.key == key);
        if (!recorded) {
            seen_[nextSeen_] = Sighting{key, frame_};
            nextSeen_ = (nextSeen_ + 1) % seen_.size();
        }
        return {};
    }
    TextureRef tex = Rasterise(key, width, height);
    if (!tex) return {};
    ++createdThisFrame_;
    if (int(entries_.size()) >= kMaxEntries) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        *oldest = Entry{key, tex, width, height, frame_};
    } else {
        entries_.push_back(Entry{key, tex, width, height, frame_});
    }
    return Mask{tex->sdl(), tex->id(), width, height};
}

TextureRef ShapeSpriteCache::Rasterise(const Key& key, int width, int height) {
    SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!px) return nullptr;
    const float w = float(key.w) / 4, h = float(key.h) / 4;
    const float r = std::min({float(key.r) / 4, w / 2, h / 2});
    // Shape centre in mask pixels: the mask starts one pixel before the pixel holding the shape's
    // top-left corner, so edges keep their sub-pixel position.
    const float cx = float(key.fx) / 4 + 1 + w / 2, cy = float(key.fy) / 4 + 1 + h / 2;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(px->pixels) + y * px->pitch);
        for (int x = 0; x < width; ++x) {
            const float sx = float(x) + 0.5f - cx, sy = float(y) + 0.5f - cy;
            const float d = key.kind == Kind::Ellipse ? EllipseDistance(sx, sy, w / 2, h / 2)
                                                      : RoundedRectDistance(sx, sy, w / 2, h / 2, r);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            row[x] = (uint32_t(std::lround(coverage * 255)) << 24) | key.rgb;
        }
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, px);
    SDL_FreeSurface(px);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(sdl_, tex, width, height);
}

}  // namespace gui
