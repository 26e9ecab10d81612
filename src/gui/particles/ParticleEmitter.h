#pragma once
// One running particle effect. Its particles live in a fixed array sized from the definition, so a
// running effect never allocates.
#include <memory>
#include <vector>

#include "gui/particles/ParticleDef.h"
#include "gui/render/Renderer.h"

namespace gui {

class ParticleEmitter {
  public:
    explicit ParticleEmitter(std::shared_ptr<const ParticleDef> def);

    void Play();
    void Stop(bool clear = false);
    bool active() const;                 // emitting or particles alive
    void SetPosition(float x, float y);  // design units in the space it is drawn in
    void Update(float dtSec);
    void Draw(Renderer& r, const Affine& toScreen, float alpha);
    bool worldSpace() const;
    int aliveParticles() const { return alive_; }
    const ParticleDef& definition() const { return *def_; }
    bool emitting() const { return emitting_; }

  private:
    struct Particle {
        float x, y, vx, vy;
        float age, life;
        float rotation, spin;
        float sizeScale;
    };
    void Spawn(int count);
    const TextureRef& SpriteTexture();

    std::shared_ptr<const ParticleDef> def_;
    std::vector<Particle> particles_;  // capacity fixed at construction; [0, alive_) are live
    int alive_ = 0;
    bool emitting_ = false;
    float x_ = 0, y_ = 0;
    float time_ = 0;       // seconds since Play
    float emitCarry_ = 0;  // fractional particles owed by the rate
    size_t nextBurst_ = 0;
    std::vector<Renderer::Sprite> sprites_;  // draw scratch, sized like particles_
    TextureRef texture_;
};

}  // namespace gui
