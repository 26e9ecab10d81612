#pragma once
// `--bench hexa`: a bot plays the hexagon mode headless. Without runs it reports the rule engine's
// moves per second and, on the real play screen, the update time of frames in merge chains and the
// allocations per frame after warm-up. With runs it plays that many whole runs (continues
// declined) and prints a balance table: run length, final score, top number, merges per move.

namespace app {

int RunHexaBenchmark(int runs);

}  // namespace app
