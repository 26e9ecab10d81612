#pragma once
// The concrete pool: creates instances of T with T's parameterless constructor.
#include <typeinfo>

#include "core/PoolAccess.h"
#include "core/TypePool.h"

namespace game {

template <class T>
class TypePoolOf final : public TypePool {
  public:
    explicit TypePoolOf(int capacity = kDefaultCapacity) : TypePool(typeid(T), capacity) {}

    IPoolable* Take() override {
        if (IPoolable* idle = TakeIdle()) return idle;
        return Adopt(PoolAccess::Create<T>());
    }
};

}  // namespace game
