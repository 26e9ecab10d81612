#pragma once
// Contract of every class whose instances are recycled through the ObjectPool.
#include <string>
#include <typeindex>

namespace game {

class IPoolable {
  public:
    virtual ~IPoolable();
    // Key of the TypePool this instance belongs to.
    virtual std::type_index GetPoolType() const = 0;
    // Back to a neutral state: payload cleared, views hidden and parked.
    virtual void ResetForPool() = 0;
    // Last call before the pool frees the instance (only when its pool is full).
    virtual void DisposeFromPool() = 0;
    virtual bool IsPooled() const = 0;
    virtual void SetPooled(bool pooled) = 0;
};

// Readable class name for log lines ("game::MsgInt").
std::string PoolTypeName(std::type_index type);

}  // namespace game
