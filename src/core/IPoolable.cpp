/*
 * Turns a type_index into a readable class name, falling back to the raw name when demangling
 * fails.
 */
#include "core/IPoolable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

IPoolable::~IPoolable() = default;

std::string PoolTypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns malloc memory, so it must be released with std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) return demangled.get();
    return type.name();
}

}  // namespace game
