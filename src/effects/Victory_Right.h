#pragma once
// The fireworks from the right edge (dice-mode records, the level-up celebration).
#include "effects/ParticleEffect.h"

namespace game {

class Victory_Right final : public ParticleEffect<Victory_Right> {
  public:
    static constexpr float LifetimeSec = 30;

    // At (x, y) of the root's transform (callers pass (x, -y) of a UI point), scaled (scaleX, scaleY).
    static Victory_Right* Spawn(float x, float y, float scaleX, float scaleY);

  private:
    friend struct PoolAccess;
    Victory_Right();
};

}  // namespace game
