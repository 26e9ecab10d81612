/*
 * Hands out emitters by resource path and supplies their sprite textures. Create goes through
 * Find, which loads a definition on first use and remembers the result, even a failure; it then
 * takes a pooled emitter or makes one. Release puts the emitter back into the free list of its
 * entry, while the entry owns it throughout. Reload drops the entries that have no emitter out.
 * TextureFor is called by the emitters as they draw and gives either a file texture or a shape
 * computed here pixel by pixel.
 */
#include "gui/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "gui/render/TextureCache.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace gui {

namespace {

constexpr int kBuiltinSize = 64;
constexpr int kFileTextureSize = 96;  // sprites are small on screen; SVGs are rasterised once at this size

// White sprites (tinted per particle): a soft round glow, or a four-pointed sparkle with a glow core.
SDL_Surface* MakeBuiltin(ParticleDef::BuiltinTexture kind) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kBuiltinSize, kBuiltinSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    float c = kBuiltinSize / 2.0f;
    for (int y = 0; y < kBuiltinSize; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kBuiltinSize; ++x) {
            // Pixel centres are mapped to -1..1: x = 0 gives (0.5 - 32) / 32 = -0.98.
            float dx = (x + 0.5f - c) / c, dy = (y + 0.5f - c) / c;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = 0;
            if (kind == ParticleDef::BuiltinTexture::Star) {
                float ax = std::fabs(dx), ay = std::fabs(dy);
                // Each ray is full on its axis, fades to nothing a sixth of the way out sideways
                // and tapers towards the edge. At dx = 0, dy = 0.5 the ray is 0.5 and the core 0,
                // so alpha is 0.25.
                float rays = std::max(std::clamp(1 - ax * 6, 0.0f, 1.0f) * std::clamp(1 - ay, 0.0f, 1.0f),
                                      std::clamp(1 - ay * 6, 0.0f, 1.0f) * std::clamp(1 - ax, 0.0f, 1.0f));
                float core = std::clamp(1 - r * 2.2f, 0.0f, 1.0f);
                a = std::min(1.0f, rays * rays + core * core * 0.9f);
            } else {
                float f = std::clamp(1 - r, 0.0f, 1.0f);
                a = f * f * (3 - 2 * f);  // smoothstep falloff
            }
            uint8_t* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(a * 255));
        }
    }
    return s;
}

}  // namespace

ParticleSystem& ParticleSystem::Instance() {
    static ParticleSystem system;
    return system;
}

ParticleSystem::Entry* ParticleSystem::Find(std::string_view resPath) {
    if (auto it = entries_.find(resPath); it != entries_.end()) return &it->second;
    // Entered before loading, so a failed path keeps an entry without a definition and is neither
    // read nor logged again until Reload.
    Entry& entry = entries_[std::string(resPath)];
    auto text = platform::Resources::LoadText(resPath);
    if (!text) {
        platform::Log::Error("particle effect " + std::string(resPath) + " not found");
        return &entry;
    }
    std::string error;
    auto def = ParticleDef::FromJson(*text, error);
    if (!def) {
        platform::Log::Error("particle effect " + std::string(resPath) + " is unusable: " + error);
        return &entry;
    }
    entry.def = std::make_shared<const ParticleDef>(std::move(*def));
    return &entry;
}

ParticleEmitter* ParticleSystem::Create(std::string_view resPath) {
    Entry* entry = Find(resPath);
    if (!entry->def) return nullptr;  // logged once when first looked up
    ParticleEmitter* e = nullptr;
    if (!entry->free.empty()) {
        e = entry->free.back();
        entry->free.pop_back();
    } else {
        entry->emitters.push_back(std::make_unique<ParticleEmitter>(entry->def));
        e = entry->emitters.back().get();
    }
    // A pooled emitter may have been moved since it was made, so new and reused ones alike leave
    // here empty and at the origin; nothing is emitted until the caller calls Play.
    e->Stop(true);
    e->SetPosition(0, 0);
    ++live_;
    return e;
}

void ParticleSystem::Release(ParticleEmitter* e) {
    if (!e) return;
    for (auto& [path, entry] : entries_) {
        bool owned =
            std::any_of(entry.emitters.begin(), entry.emitters.end(), [e](auto& p) { return p.get() == e; });
        if (!owned) continue;
        // Listing an emitter twice would let two Create calls hand out the same one.
        if (std::find(entry.free.begin(), entry.free.end(), e) != entry.free.end()) {
            platform::Log::Warn("particle emitter of " + path + " released twice");
            return;
        }
        e->Stop(true);
        entry.free.push_back(e);
        --live_;
        return;
    }
    platform::Log::Warn("released a particle emitter the particle system does not own");
}

int ParticleSystem::pooledEmitters() const {
    int n = 0;
    for (const auto& [path, entry] : entries_) n += int(entry.free.size());
    return n;
}

void ParticleSystem::Reload() {
    // Emitters still in use keep their definition alive through their shared pointer; only pooled
    // ones can go.
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // Equal sizes mean that no emitter is out; erasing an entry destroys its emitters, which
        // would leave callers with dangling pointers. Failed entries have 0 of both and go too, so
        // their files are tried again.
        if (entry.emitters.size() == entry.free.size()) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TextureRef ParticleSystem::TextureFor(const ParticleDef& def) {
    TextureCache& cache = TextureCache::Instance();
    if (!def.textureFile.empty()) {
        // Any resource folder may hold the texture; a missing one is reported under the first.
        auto file = platform::Resources::Find(def.textureFile, {});
        return cache.LoadImage(file ? *file : platform::Paths::ResDir() / def.textureFile, kFileTextureSize,
                               kFileTextureSize);
    }
    TextureRef& slot = builtins_[size_t(def.builtin)];
    // Built-in shapes are made on first use and again when the renderer changes, as a texture
    // works only with its own renderer.
    if (!slot || !slot->sdl() || slot->owner() != cache.renderer()) {
        SDL_Surface* s = MakeBuiltin(def.builtin);
        slot = cache.FromSurface(s);
        if (s) SDL_FreeSurface(s);
    }
    return slot;
}

}  // namespace gui
