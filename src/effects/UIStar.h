#pragma once
// The star burst over a die that upgrades or a block whose number rises.
#include "core/Core.h"
#include "effects/ParticleEffect.h"

namespace game {

class UIStar final : public ParticleEffect<UIStar> {
  public:
    static constexpr float LifetimeSec = 3;
    // The asset is drawn at 100 design units per unit.
    static constexpr float AssetScale = 100;

    // At a UI point.
    static UIStar* Spawn(Vector2 point);

  private:
    friend struct PoolAccess;
    UIStar();
};

}  // namespace game
