#pragma once

namespace app {

// `mergeduo --bench bus`: sends a mix of MsgNil, MsgInt and MsgInt2 through a bus with the game's
// 31 receivers for about three seconds and prints sends per second, ns per send and heap
// allocations per send. Returns the exit code.
int RunBusBenchmark();

}  // namespace app
