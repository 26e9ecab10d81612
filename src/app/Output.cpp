/*
 * Writes to standard output and turns the first failure into an orderly end of the run. Nothing
 * resets gBroken once it is set.
 */
#include "app/Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Platform.h"

namespace app {
namespace {
bool gBroken = false;
}

bool WriteOutput(std::string_view text) {
    if (gBroken) return false;
    // Cleared first, so a zero afterwards means the failure left no reason to print.
    errno = 0;
    const bool ok =
        std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    if (ok) return true;
    gBroken = true;
    // Saved before the calls below can change errno.
    const int error = errno;
    std::clearerr(stdout);
    platform::Log::Error(std::string("The automation output cannot be written (") +
                         (error ? std::strerror(error) : "write failed") + "); saving and ending the run");
    platform::App::Instance().RequestQuit(1);
    return false;
}

bool OutputBroken() {
    return gBroken;
}

}  // namespace app
