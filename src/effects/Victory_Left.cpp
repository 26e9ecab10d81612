/*
 * Plays the left-hand victory particles from a pool and recycles them after LifetimeSec.
 */
#include "effects/Victory_Left.h"

namespace game {

Victory_Left::Victory_Left() : ParticleEffect("Effect/Victory_Left") {}

Victory_Left* Victory_Left::Spawn(float x, float y, float scaleX, float scaleY) {
    return StartPooled(x, y, scaleX, scaleY, LifetimeSec);
}

}  // namespace game
