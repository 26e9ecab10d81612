#pragma once
// The coloured flare of a die leaving the board, one asset per face ("Effect/Dice/Color1".."7").
// Finished flares wait in their face's queue for the next flare of that face.
#include <deque>
#include <map>

#include "effects/ParticleEffect.h"

namespace game {

class FlareColor final : public ParticleEffect<FlareColor> {
  public:
    static constexpr float LifetimeSec = 4;
    static constexpr int MaxFace = 7;

    // At (x, y) of the root's transform (callers pass (x, -y) of a UI point). Null, with a log
    // line, for a face outside 1..7.
    static FlareColor* Spawn(float x, float y, int face);
    // Idle flares waiting for a face.
    static int QueuedFor(int face);

    int face() const { return face_; }

  private:
    friend struct PoolAccess;
    FlareColor() = default;
    void Finish();

    static std::map<int, std::deque<FlareColor*>>& Queues();

    int face_ = 0;
};

}  // namespace game
