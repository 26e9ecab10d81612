#pragma once

namespace app {

// The whole program: command line, data folder, store, backend, boot, then a script, a benchmark,
// the gallery or the interactive loop. Returns the process exit code.
int RunProgram(int argc, char** argv);

}  // namespace app
