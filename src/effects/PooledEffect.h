#pragma once
// Base of the short effects recycled through the ObjectPool. Each effect class is a pool of its own,
// so the pool key and the pooled flag the pool keeps are the same code for all of them.
#include <typeindex>

#include "core/IPoolable.h"
#include "core/ObjectPool.h"
#include "gui/anim/Timers.h"

namespace game {

template <class Derived>
class PooledEffect : public IPoolable {
  public:
    std::type_index GetPoolType() const override { return typeid(Derived); }
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

  protected:
    PooledEffect() = default;

    // Back to Derived's pool once the effect's lifetime is over.
    void RecycleAfter(float lifetimeSec) {
        IPoolable* self = this;
        gui::Timers::inst().CallLater(lifetimeSec, [self] { ObjectPool::Recycle(self); });
    }

  private:
    bool pooled_ = false;
};

}  // namespace game
