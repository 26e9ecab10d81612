#pragma once

namespace app {

// `mergeduo --bench spin`: 100,000 seeded spins of the lucky wheel, each ticked in the frame
// timer's 16 ms steps from a fresh wheel as the window turns it, against an enumeration of every
// spin length the window can draw. Prints each sector's share both ways; exits non-zero when a share
// strays more than half a percentage point from the enumeration. Then 100,000 free-gift draws, each
// of the eleven values expected at 1/11.
int RunSpinBenchmark();

}  // namespace app
