/*
 * Turns a stop signal into a stored number for loops that check and a pipe byte for code that
 * waits. The handler stores the number before it writes, so whoever wakes on the pipe already
 * finds Requested() true.
 */
#include "platform/StopSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace platform::StopSignal {
namespace {

std::atomic<int> gSignal{0};
int gPipe[2] = {-1, -1};

void OnSignal(int signal) {
    gSignal.store(signal);
    if (gPipe[1] >= 0) {
        const char byte = 1;
        ssize_t ignored = write(gPipe[1], &byte, 1);  // async-signal-safe; a full pipe is awake already
        (void)ignored;
    }
}

}  // namespace

void Install() {
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and the drain loop in
    // ResetForTests ends once it is empty. A second call keeps the existing pipe.
    if (gPipe[0] < 0 && pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) gPipe[0] = gPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking call returns and sees the stop
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool Requested() {
    return gSignal.load() != 0;
}

int WakeFd() {
    return gPipe[0];
}

int Signal() {
    return gSignal.load();
}

void ResetForTests() {
    gSignal.store(0);
    char drain[64];
    if (gPipe[0] >= 0)
        while (read(gPipe[0], drain, sizeof drain) > 0) {
        }
}

}  // namespace platform::StopSignal
