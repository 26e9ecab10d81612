#pragma once
// Delayed steps of the hexa rules (chain steps, bomb blasts, falls). On screen they are UI timers;
// the balance benchmark and the rule tests switch to a virtual queue they drain at once, in the
// order the steps would have run.
#include <functional>

namespace game {

class HexaSchedule {
  public:
    using Step = std::function<void()>;

    static void After(float delaySec, Step step);
    // Queue mode: steps wait in a virtual timeline until Drain.
    static void SetQueued(bool queued);
    static bool Queued();
    // Runs every queued step (and the steps they queue) in time order; false when none was waiting.
    static bool Drain();
    // Runs queued steps due within the next `sec` of virtual time.
    static void Advance(float sec);
    static void Clear();
    static int Pending();
};

}  // namespace game
