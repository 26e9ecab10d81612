#pragma once
// mergeduo --bench ui: a busy UI scene drawn headless by the software renderer.

namespace app {

// Prints the figures; returns non-zero when steady frames allocate or re-render text.
int RunUiBenchmark();

}  // namespace app
