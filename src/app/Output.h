#pragma once
// The automation output (standard output): answer lines, flushed as they are written. When the
// reader has gone away (a closed pipe) the first failed write is one log line and ends the run
// cleanly (settings flushed, exit 1); later writes are dropped.
#include <string_view>

namespace app {

// Writes text as it is (callers end their lines); false when the output is broken.
bool WriteOutput(std::string_view text);
// True once a write failed.
bool OutputBroken();

}  // namespace app
