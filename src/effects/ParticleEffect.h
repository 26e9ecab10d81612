#pragma once
// A pooled effect that is one particle asset under the UI root: recycling stops the particles in
// place and keeps the asset for the next start; a pool that frees the instance drops it.
#include <memory>
#include <string>

#include "effects/PooledEffect.h"
#include "effects/RootParticle.h"

namespace game {

template <class Derived>
class ParticleEffect : public PooledEffect<Derived> {
  public:
    void ResetForPool() override { StopParticle(); }
    void DisposeFromPool() override { particle_.reset(); }

    bool active() const { return particle_ && particle_->active(); }
    const RootParticle* particle() const { return particle_.get(); }

  protected:
    ParticleEffect() = default;
    explicit ParticleEffect(std::string path) { MakeParticle(std::move(path)); }

    // An instance from Derived's pool, started at (x, y) of the root's transform and recycled after
    // lifetimeSec.
    static Derived* StartPooled(float x, float y, float scaleX, float scaleY, float lifetimeSec) {
        Derived* effect = ObjectPool::Take<Derived>();
        effect->StartParticle(x, y, scaleX, scaleY);
        effect->RecycleAfter(lifetimeSec);
        return effect;
    }

    void MakeParticle(std::string path) { particle_ = std::make_unique<RootParticle>(std::move(path)); }
    void StartParticle(float x, float y, float scaleX, float scaleY) {
        particle_->Start(x, y, scaleX, scaleY);
    }
    void StopParticle() {
        if (particle_) particle_->Stop();
    }

  private:
    std::unique_ptr<RootParticle> particle_;
};

}  // namespace game
