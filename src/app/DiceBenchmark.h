#pragma once
// mergeduo --bench dice: the dice mode played by a bot.
//   without --runs: the whole game headless; moves per second, frame update during merges (median,
//   p99) and allocations per frame after warm-up.
//   --runs N: N whole runs of the rules alone (continues declined); a table of run length, final
//   score, top face and merges per move.
#include <cstdint>

namespace platform {
class App;
}

namespace app {

int RunDiceFrameBenchmark(platform::App& app);
int RunDiceBalance(int runs, uint64_t seed);

}  // namespace app
