#pragma once
// The burst of a block blown up or cleared at the top number, in the block's colour. One reuse
// queue per colour variant; an instance lives 4 s per show.
#include "core/Vector2.h"

namespace game {

class UIEffect {
  public:
    static constexpr float LifetimeSec = 4;
    static constexpr float AssetScale = 4;
    static void Play(int num, Vector2 rootPoint);
    static int Variant(int num);
};

}  // namespace game
