/*
 * Plays the right-hand victory particles from a pool and recycles them after LifetimeSec.
 */
#include "effects/Victory_Right.h"

namespace game {

Victory_Right::Victory_Right() : ParticleEffect("Effect/Victory_Right") {}

Victory_Right* Victory_Right::Spawn(float x, float y, float scaleX, float scaleY) {
    return StartPooled(x, y, scaleX, scaleY, LifetimeSec);
}

}  // namespace game
