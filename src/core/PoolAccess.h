#pragma once
// Pooled classes keep their parameterless constructor private and befriend PoolAccess, so the
// pool is the only way to obtain an instance.
#include <memory>

namespace game {

struct PoolAccess {
    template <class T>
    static std::unique_ptr<T> Create() {
        return std::unique_ptr<T>(new T());
    }
};

}  // namespace game
