#pragma once
// One TypePool per pooled class, created the first time that class is taken.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/IPoolable.h"
#include "core/TypePool.h"
#include "core/TypePoolOf.h"

namespace game {

class ObjectPool {
  public:
    // An instance of T from T's pool (created on first use); never null.
    template <class T>
    static T* Take() {
        static_assert(std::is_base_of_v<IPoolable, T>, "only IPoolable classes are pooled");
        // The pool of a type never goes away, so its address is looked up once per type.
        static TypePool* const pool = &Instance().PoolFor(typeid(T), &MakePool<T>);
        return static_cast<T*>(pool->Take());
    }

    // Null is ignored. An object of a type that was never taken is left alone, with a warning.
    static void Recycle(IPoolable* obj);

    // The pool of a type, or null when that type was never taken.
    static TypePool* FindPool(std::type_index type);

  private:
    using PoolMaker = std::unique_ptr<TypePool> (*)();

    // Created on first use and kept for the whole process, so pooled objects may be recycled from
    // any destructor that runs at exit.
    static ObjectPool& Instance();
    TypePool& PoolFor(std::type_index type, PoolMaker make);

    template <class T>
    static std::unique_ptr<TypePool> MakePool() {
        return std::make_unique<TypePoolOf<T>>();
    }

    std::unordered_map<std::type_index, std::unique_ptr<TypePool>> pools_;
    // Recycle runs twice per send, and hashing a type_index hashes the whole mangled name. So the
    // lookup first tries a small direct-mapped cache keyed by the address of the type's name (one
    // address per type in a statically linked program; another copy of a name just misses).
    struct CacheSlot {
        const void* name = nullptr;
        TypePool* pool = nullptr;
    };
    static constexpr std::size_t kCacheSlots = 64;
    CacheSlot cache_[kCacheSlots];
};

}  // namespace game
