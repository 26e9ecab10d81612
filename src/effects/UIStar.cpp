/*
 * Starts a pooled star burst, negating the UI point's y for the root's transform.
 */
#include "effects/UIStar.h"

namespace game {

UIStar::UIStar() : ParticleEffect("Effect/StartPointStarParticle") {}

UIStar* UIStar::Spawn(Vector2 point) {
    return StartPooled(point.x, -point.y, AssetScale, AssetScale, LifetimeSec);
}

}  // namespace game
