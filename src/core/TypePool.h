#pragma once
// Idle instances of one pooled class, handed out oldest first. The pool owns every instance it
// ever created, in use or idle; an instance leaves it only when it is returned to a full pool.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/IPoolable.h"
#include "core/RingQueue.h"

namespace game {

class TypePool {
  public:
    static constexpr int kDefaultCapacity = 30000;

    TypePool(std::type_index type, int capacity);
    virtual ~TypePool();
    TypePool(const TypePool&) = delete;
    TypePool& operator=(const TypePool&) = delete;

    // The oldest idle instance, or a new one when none is idle; never null. SetPooled(false) on it.
    virtual IPoolable* Take() = 0;
    // Resets the object; queues it unless it is idle already; a full pool disposes and frees it.
    virtual void Return(IPoolable* obj);

    std::type_index Type() const { return type_; }
    int Capacity() const { return capacity_; }
    std::size_t IdleCount() const { return idle_.size(); }
    // Instances the pool owns right now (in use plus idle).
    std::size_t OwnedCount() const { return owned_.size(); }

  protected:
    // Take() helpers for the concrete pool.
    IPoolable* TakeIdle();  // null when none is idle
    IPoolable* Adopt(std::unique_ptr<IPoolable> fresh);

  private:
    void Free(IPoolable* obj);

    std::type_index type_;
    int capacity_;
    RingQueue<IPoolable*> idle_;
    std::vector<std::unique_ptr<IPoolable>> owned_;
};

}  // namespace game
