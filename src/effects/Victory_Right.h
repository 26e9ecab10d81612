#pragma once
// The fireworks from the right edge (dice-mode records, the level-up celebration).
#include <memory>
#include <typeindex>

#include "core/Core.h"

namespace game {

class RootParticle;

class Victory_Right final : public IPoolable {
  public:
    static constexpr float LifetimeSec = 30;

    // At (x, y) of the root's transform (callers pass (x, -y) of a UI point), scaled (scaleX, scaleY).
    static Victory_Right* Spawn(float x, float y, float scaleX, float scaleY);

    ~Victory_Right() override;
    std::type_index GetPoolType() const override { return typeid(Victory_Right); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

    bool active() const;
    const RootParticle* particle() const { return particle_.get(); }

  private:
    friend struct PoolAccess;
    Victory_Right();

    std::unique_ptr<RootParticle> particle_;
    bool pooled_ = false;
};

}  // namespace game
