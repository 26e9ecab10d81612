#pragma once
// mergeduo --bench frame: what a frame of the real game costs in a real window, repainting everything
// every frame against the retained canvas, with baselines measured on the same renderer in the same run.

namespace app {

// Runs inside the started game (a window); prints the figures. Non-zero when there is no window.
int RunFrameBenchmark();

}  // namespace app
