/*
 * Keeps the type-to-pool map and routes each returned object to the pool of its own type.
 */
#include "core/ObjectPool.h"

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace game {

ObjectPool& ObjectPool::Instance() {
    static ObjectPool* const instance = new ObjectPool();
    return *instance;
}

TypePool& ObjectPool::PoolFor(std::type_index type, PoolMaker make) {
    auto it = pools_.find(type);
    // make runs only on a miss. The map holds unique_ptrs, so a rehash leaves the pool addresses
    // kept by Take and the cache valid.
    if (it == pools_.end()) it = pools_.emplace(type, make()).first;
    return *it->second;
}

void ObjectPool::Recycle(IPoolable* obj) {
    if (obj == nullptr) return;
    const std::type_index type = obj->GetPoolType();
    TypePool* pool = FindPool(type);
    if (pool == nullptr) {
        platform::Log::Warn("pools not have type list " + PoolTypeName(type));
        return;
    }
    pool->Return(obj);
}

TypePool* ObjectPool::FindPool(std::type_index type) {
    ObjectPool& self = Instance();
    const void* name = type.name();
    CacheSlot& slot = self.cache_[(reinterpret_cast<std::uintptr_t>(name) >> 4) % kCacheSlots];
    if (slot.name == name) return slot.pool;
    auto it = self.pools_.find(type);
    // A miss is not cached, so a pool created later is still found.
    if (it == self.pools_.end()) return nullptr;
    // Colliding types overwrite each other's slot; the full pointer comparison above keeps that
    // correct.
    slot = CacheSlot{name, it->second.get()};
    return it->second.get();
}

}  // namespace game
