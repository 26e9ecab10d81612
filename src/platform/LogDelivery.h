#pragma once
// Private to the platform layer: lines logged on other threads reach subscribers on the main thread.

namespace platform {

// Hands the lines queued by other threads to the subscribers; called by the frame loop.
void DeliverQueuedLogLines();

}  // namespace platform
