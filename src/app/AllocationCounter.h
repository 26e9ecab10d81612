#pragma once
// Counts heap allocations made through operator new (every variant), for the benchmarks' per-frame
// and per-send figures. Linking this file replaces the global operators in the whole program.
#include <cstdint>

namespace app {

// Allocations since the program started (relaxed: exact on the main thread, approximate across threads).
uint64_t AllocationCount();

}  // namespace app
