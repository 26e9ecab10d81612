/*
 * Turns image files and CPU surfaces into SDL textures for one current renderer. A load tries the
 * cache, reads the natural size from the header, checks the budget, decodes, uploads and stores
 * the handle; a file that cannot be read ends in a grey placeholder stored the same way. Image
 * textures carry a deleter that keeps two file-level counters in step with the handles still
 * alive, and the budget check reads those counters. SetRenderer must come before the first load,
 * since nothing is created without a renderer.
 */
#include "gui/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gui/render/ImageSize.h"
#include "platform/Log.h"

namespace gui {

namespace {

// At file level these stay usable when a handle's deleter runs during static destruction, after
// the cache object is gone.
int g_liveImages = 0;
int64_t g_liveImageBytes = 0;  // decoded size of the counted image textures

// Whether every pixel of the surface is fully opaque. Formats other than 24- and 32-bit count as
// translucent (a palette or colour key may hide transparency).
bool AllOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (SDL_HasColorKey(surface)) return false;
    // 24-bit pixels have no room for alpha, and a zero alpha mask means the fourth byte is
    // ignored.
    if (f->BytesPerPixel == 3 || (f->BytesPerPixel == 4 && f->Amask == 0)) return true;
    if (f->BytesPerPixel != 4) return false;
    // RLE surfaces have no readable pixels until locked. A failed lock answers "translucent",
    // which costs only blending.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          ptrdiff_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

bool IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which a plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    return ext == ".svg";
}

}  // namespace

TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

void TextureCache::SetRenderer(SDL_Renderer* sdl) {
    if (sdl == sdl_) return;
    // Textures belong to one renderer: release the old renderer's GPU side now, while it still exists.
    cache_.clear();
    // Clearing the map frees only textures nobody else holds; this empties those still held
    // elsewhere.
    if (sdl_) Texture::ReleaseAllFor(sdl_);
    sdl_ = sdl;
    ++generation_;
}

// Textures made here count neither towards liveTextures() nor the byte budget. The surface stays
// the caller's to free.
TextureRef TextureCache::FromSurface(SDL_Surface* surface) {
    if (!sdl_ || !surface) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, surface);
    if (!tex) {
        platform::Log::Error(std::string("texture creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(sdl_, tex, surface->w, surface->h);
}

TextureRef TextureCache::Counted(SDL_Surface* surface) {
    if (!sdl_ || !surface) return nullptr;
    SDL_Texture* sdlTex = SDL_CreateTextureFromSurface(sdl_, surface);
    if (!sdlTex) return nullptr;
    SDL_SetTextureBlendMode(sdlTex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTex, SDL_ScaleModeLinear);
    ++g_liveImages;
    // Widened before multiplying, and always four bytes per pixel whatever the surface's own
    // format.
    const int64_t bytes = int64_t{surface->w} * surface->h * 4;
    g_liveImageBytes += bytes;
    // The deleter captures the same byte count that was added, so the totals balance whoever drops
    // the last handle. A texture emptied by a renderer change stays counted until then.
    TextureRef tex(new Texture(sdl_, sdlTex, surface->w, surface->h), [bytes](Texture* t) {
        --g_liveImages;
        g_liveImageBytes -= bytes;
        delete t;
    });
    tex->SetOpaque(AllOpaque(surface));
    return tex;
}

bool TextureCache::Affordable(const std::filesystem::path& file, int w, int h) {
    // At the side limit, 4096 x 4096 x 4 is 64 MB, so four such images exactly fill the default
    // budget and a fifth is refused.
    const int64_t bytes = int64_t{w} * h * 4;
    std::string why;
    if (w > kMaxImageSide || h > kMaxImageSide) {
        why = "is larger than " + std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide);
    } else if (g_liveImageBytes + bytes > byteBudget_) {
        // Purging lowers g_liveImageBytes through the deleters set in Counted, hence the second
        // test.
        Purge();  // textures nobody holds make room first
        if (g_liveImageBytes + bytes > byteBudget_)
            why = "does not fit the texture budget (" + std::to_string(g_liveImageBytes >> 20) + " of " +
                  std::to_string(byteBudget_ >> 20) + " MB in use)";
    }
    if (why.empty()) return true;
    // LoadImage's read errors use the same set, so a file gets one line in total, whichever
    // failure comes first.
    if (reported_.insert(file.string()).second)
        platform::Log::Error("image " + file.string() + " (" + std::to_string(w) + " x " + std::to_string(h) +
                             " pixels) " + why + "; it is not drawn");
    return false;
}

TextureRef TextureCache::Placeholder(int w, int h) {
    // Bitmaps arrive here as 0 x 0, because LoadImage clears their requested size, and so get a 64
    // x 64 box.
    w = std::clamp(w > 0 ? w : 64, 1, 4096);
    h = std::clamp(h > 0 ? h : 64, 1, 4096);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // A quiet rounded grey box: visible enough to notice in a screenshot, calm enough not to ruin it.
    float r = std::min(w, h) * 0.18f;
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // Distance past the corner centre lines, zero in the straight middle. For a 64 pixel
            // box r is 11.52: a pixel halfway along an edge has dx 11.02 and dy 0, so cover is 1,
            // while the corner pixel lies about 15.6 away and gets 0.
            float dx = std::max({r - fx, fx - (w - r), 0.0f});
            float dy = std::max({r - fy, fy - (h - r), 0.0f});
            float cover = r < 1 ? 1.0f : std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = 196, p[1] = 200, p[2] = 206;
            p[3] = uint8_t(std::lround(cover * 150));
        }
    }
    TextureRef tex = Counted(s);
    SDL_FreeSurface(s);
    return tex;
}

TextureRef TextureCache::LoadImage(const std::filesystem::path& file, int pixelWidth, int pixelHeight) {
    pixelWidth = std::max(0, pixelWidth);
    pixelHeight = std::max(0, pixelHeight);
    bool svg = IsSvg(file);
    if (!svg) pixelWidth = pixelHeight = 0;  // bitmaps are loaded as they are and scaled when drawn
    // The key holds the size as asked for, so an SVG requested at 0 x 0 and at its explicit
    // natural size makes two entries.
    Key key{file.string(), pixelWidth, pixelHeight};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (!sdl_) return nullptr;

    SDL_Surface* surface = nullptr;
    int nw = 0, nh = 0;
    NaturalSize(file, nw, nh);
    if (svg) {
        // A single missing side follows the natural aspect ratio: 200 x 100 asked for at height 50
        // becomes 100 x 50. The minimum of 1 keeps a very thin picture from rounding to nothing.
        int w = pixelWidth, h = pixelHeight;
        if (nw > 0 && nh > 0) {
            if (w == 0 && h == 0)
                w = nw, h = nh;
            else if (w == 0)
                w = std::max(1, int(std::lround(float(h) * nw / nh)));
            else if (h == 0)
                h = std::max(1, int(std::lround(float(w) * nh / nw)));
        }
        // A refusal is not cached, so a later call tries again and can succeed once other textures
        // are released.
        if (nw > 0 && nh > 0 && !Affordable(file, w, h)) return nullptr;
        if (nw > 0 && nh > 0) {
            if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
                surface = IMG_LoadSizedSVG_RW(rw, w, h);
                SDL_RWclose(rw);
            }
        }
        if (surface && w > 0 && h > 0 && (surface->w != w || surface->h != h)) {
            // Rounding in the rasteriser can be off by a pixel; callers rely on the exact size.
            SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (exact) {
                // Without this the scaled copy would blend onto the transparent target instead of
                // copying colour and alpha unchanged.
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
                SDL_BlitScaled(surface, nullptr, exact, nullptr);
            }
            SDL_FreeSurface(surface);
            // If the exact surface could not be made this is null, and the placeholder branch
            // below takes over.
            surface = exact;
        }
    } else if (nw > 0 && nh > 0) {
        if (!Affordable(file, nw, nh)) return nullptr;
        surface = IMG_Load(file.c_str());
    }

    // Counted returns null for a null surface, so decoding and upload failures meet in the one
    // branch below.
    TextureRef tex = Counted(surface);
    if (surface) SDL_FreeSurface(surface);
    if (!tex) {
        if (reported_.insert(file.string()).second) {
            std::error_code ec;
            bool exists = std::filesystem::exists(file, ec);
            const std::string why = nw > 0 && nh > 0 ? std::string(IMG_GetError())
                                    : svg            ? std::string("no usable size on its <svg> element")
                                                     : std::string("not a PNG (no readable header)");
            platform::Log::Error("image " + file.string() +
                                 (exists ? " could not be read: " + why : " not found"));
        }
        // Cached like a real image, so a missing file is not retried every frame.
        tex = Placeholder(pixelWidth, pixelHeight);
        if (!tex) return nullptr;
    }
    cache_[key] = tex;
    return tex;
}

// Sizes found are kept by file name; a failure is not, so the header is read again on the next
// call.
void TextureCache::NaturalSize(const std::filesystem::path& file, int& w, int& h) {
    w = h = 0;
    std::string name = file.string();
    if (auto it = naturalSizes_.find(name); it != naturalSizes_.end()) {
        w = it->second.first;
        h = it->second.second;
        return;
    }
    // From the header only: decoding a whole picture to learn its size is what a huge one exploits.
    if (std::optional<ImageSize> size = ReadImageSize(file)) {
        w = size->width;
        h = size->height;
        naturalSizes_[name] = {w, h};
    }
}

int TextureCache::liveTextures() const {
    return g_liveImages;
}

int64_t TextureCache::liveBytes() const {
    return g_liveImageBytes;
}

void TextureCache::Purge() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of one means the map is the only holder.
        if (it->second.use_count() == 1)
            it = cache_.erase(it);
        else
            ++it;
    }
}

}  // namespace gui
