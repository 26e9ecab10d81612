#pragma once
// mergeduo --bench web: frames of the whole game, paced in real time, while cross-promotion downloads
// its list and 200 icons of the largest allowed size from a local server and other requests stall
// (a silent server, a byte a second, an endless answer). Prints how long the frames took.

namespace platform {
class App;
}

namespace app {

// Runs inside the started game; prints the figures. Non-zero when the downloads did not finish.
int RunWebBenchmark(platform::App& app);

// The address of the benchmark's own server (set before the game starts, so its settings can name it).
int StartWebBenchmarkServer();

}  // namespace app
