#pragma once
// SIGINT and SIGTERM ask the game to stop: every frame loop ends at its next frame and a blocking
// read of the automation input wakes up, so the run flushes its settings, closes the store and
// exits 0. SIGPIPE is ignored: a reader that goes away makes the next write fail instead of
// killing the game with its settings unsaved.
namespace platform::StopSignal {

// Installs the handlers (safe to call more than once).
void Install();
// True once a stop signal arrived.
bool Requested();
// Readable once a stop signal arrived: poll it beside a blocking read (-1 before Install).
int WakeFd();
// The signal that asked for the stop, 0 when none did.
int Signal();
// Forgets an earlier stop (tests).
void ResetForTests();

}  // namespace platform::StopSignal
