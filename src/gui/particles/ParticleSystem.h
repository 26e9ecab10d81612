#pragma once
// Particle effects by resource path ("Effect/Block", "Box/star_tx" -> res/<path>.json; the format is
// described in res/Effect/README.md). Emitters are pooled per path.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/particles/ParticleDef.h"
#include "gui/particles/ParticleEmitter.h"

namespace gui {

class ParticleSystem {
  public:
    static ParticleSystem& Instance();
    // A released emitter is reused by the next Create of the same path.
    // nullptr + one log line when the definition is missing or bad.
    ParticleEmitter* Create(std::string_view resPath);
    void Release(ParticleEmitter* e);
    int liveEmitters() const { return live_; }
    int pooledEmitters() const;  // released, waiting for reuse
    // The sprite texture of a definition for the current renderer (file, or a built-in shape).
    TextureRef TextureFor(const ParticleDef& def);
    // Forgets loaded definitions (and pooled emitters) so edited files are read again.
    void Reload();

  private:
    ParticleSystem() = default;
    struct Entry {
        std::shared_ptr<const ParticleDef> def;  // null when the file was missing/bad
        std::vector<std::unique_ptr<ParticleEmitter>> emitters;
        std::vector<ParticleEmitter*> free;
    };
    Entry* Find(std::string_view resPath);

    std::map<std::string, Entry, std::less<>> entries_;
    TextureRef builtins_[3];
    int live_ = 0;
};

}  // namespace gui
