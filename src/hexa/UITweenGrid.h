#pragma once
// A block falling off the screen (revive, restart) or thrown out of the tray. Pooled; a 16 ms
// timer steps the motion, and the animator returns to the pool once the block is below the screen.
#include <functional>
#include <typeindex>

#include "core/IPoolable.h"
#include "gui/anim/Timers.h"

namespace game {

class UIGrid;

class UITweenGrid final : public IPoolable {
  public:
    using Done = std::function<void()>;
    // Starts falling after `delaySec`; `recycleBlock` returns the block to the pool when it is gone.
    static void Fall(UIGrid* block, float delaySec, bool recycleBlock, Done done);
    // Thrown sideways (direction -1 or +1) at once.
    static void Throw(UIGrid* block, int direction, bool recycleBlock, Done done);

    std::type_index GetPoolType() const override { return typeid(UITweenGrid); }
    void ResetForPool() override;
    void DisposeFromPool() override {}
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool p) override { pooled_ = p; }

  private:
    friend struct PoolAccess;
    UITweenGrid() = default;
    void Attach(UIGrid* block, bool recycleBlock, Done done);
    void Start(int direction, float hSpeed, float vSpeed);
    void Step();
    void Finish();

    UIGrid* block_ = nullptr;
    uint32_t blockGen_ = 0;
    bool recycleBlock_ = false;
    Done done_;
    bool _Update = false;
    bool rotationDone_ = false;
    int direction_ = 1;
    float hSpeed_ = 30;
    float vSpeed_ = -200;
    gui::TimerId timer_ = 0;
    bool pooled_ = false;
};

}  // namespace game
