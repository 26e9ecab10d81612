#include "core/TypePool.h"

#include <algorithm>
#include <utility>

namespace game {

TypePool::TypePool(std::type_index type, int capacity) : type_(type), capacity_(capacity), idle_(64) {}

TypePool::~TypePool() = default;

void TypePool::Return(IPoolable* obj) {
    if (obj == nullptr) return;
    obj->ResetForPool();
    if (obj->IsPooled()) return;
    if (idle_.size() >= static_cast<std::size_t>(capacity_)) {
        obj->DisposeFromPool();
        Free(obj);
        return;
    }
    obj->SetPooled(true);
    idle_.push_back(obj);
}

IPoolable* TypePool::TakeIdle() {
    if (idle_.empty()) return nullptr;
    IPoolable* obj = idle_.pop_front();
    obj->SetPooled(false);
    return obj;
}

IPoolable* TypePool::Adopt(std::unique_ptr<IPoolable> fresh) {
    IPoolable* obj = fresh.get();
    owned_.push_back(std::move(fresh));
    obj->SetPooled(false);
    return obj;
}

void TypePool::Free(IPoolable* obj) {
    // Only reached with a full pool, so the linear search is off every hot path.
    auto it = std::find_if(owned_.begin(), owned_.end(),
                           [obj](const std::unique_ptr<IPoolable>& owned) { return owned.get() == obj; });
    if (it == owned_.end()) return;  // not one of ours: disposed, but its owner frees it
    std::swap(*it, owned_.back());
    owned_.pop_back();
}

}  // namespace game
