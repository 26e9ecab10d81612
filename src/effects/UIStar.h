#pragma once
// The star burst over a die that upgrades or a block whose number rises.
#include <memory>
#include <typeindex>

#include "core/Core.h"

namespace game {

class RootParticle;

class UIStar final : public IPoolable {
  public:
    static constexpr float LifetimeSec = 3;
    // The asset is drawn at 100 design units per unit.
    static constexpr float AssetScale = 100;

    // At a UI point.
    static UIStar* Spawn(Vector2 point);

    ~UIStar() override;
    std::type_index GetPoolType() const override { return typeid(UIStar); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

    bool active() const;
    const RootParticle* particle() const { return particle_.get(); }

  private:
    friend struct PoolAccess;
    UIStar();

    std::unique_ptr<RootParticle> particle_;
    bool pooled_ = false;
};

}  // namespace game
