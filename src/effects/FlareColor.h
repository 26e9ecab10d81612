#pragma once
// The coloured flare of a die leaving the board, one asset per face ("Effect/Dice/Color1".."7").
// Finished flares wait in their face's queue for the next flare of that face.
#include <deque>
#include <map>
#include <memory>
#include <typeindex>

#include "core/Core.h"

namespace game {

class RootParticle;

class FlareColor final : public IPoolable {
  public:
    static constexpr float LifetimeSec = 4;
    static constexpr int MaxFace = 7;

    // At (x, y) of the root's transform (callers pass (x, -y) of a UI point). Null, with a log
    // line, for a face outside 1..7.
    static FlareColor* Spawn(float x, float y, int face);
    // Idle flares waiting for a face.
    static int QueuedFor(int face);

    ~FlareColor() override;
    std::type_index GetPoolType() const override { return typeid(FlareColor); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

    int face() const { return face_; }
    bool active() const;
    const RootParticle* particle() const { return particle_.get(); }

  private:
    friend struct PoolAccess;
    FlareColor() = default;
    void Finish();

    static std::map<int, std::deque<FlareColor*>>& Queues();

    std::unique_ptr<RootParticle> particle_;
    int face_ = 0;
    bool pooled_ = false;
};

}  // namespace game
