#pragma once
// What every fuzz target shares: a failed check stops the run on the spot, and the log stays quiet
// (a table target writes millions of row-error lines otherwise, and they slow the run down).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Platform.h"

namespace fuzz {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Quiets the log on the first call.
inline void Quiet() {
    static const bool quiet = (platform::Log::SetQuiet(true), true);
    (void)quiet;
}

// The input as text, with the log quiet.
inline std::string_view Text(const uint8_t* data, size_t size) {
    Quiet();
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
