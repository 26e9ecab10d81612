#pragma once
// The program's frame clock, an engine component on the boot object. Each frame it measures engine
// time in ms and runs the chains registered under each TimerFlag:
//   InterTimer  interval timers: a due record fires once per frame with (0, currentTime) until its
//               repeat limit is spent, then leaves the chain;
//   Index       (elapsed in whole 16 ms steps, 0); the remainder carries into the next frame;
//   Float       (0, exact elapsed);
//   Share       (0, elapsed), but a hitch of 96 ms or more is handed out in 80 ms slices, while a
//               pause of 4816 ms or more is handed out at once.
// Records added from inside a callback are first visited in the next frame.
#include <memory>
#include <vector>

#include "core/CallBackIntFloat.h"
#include "core/TimerFlag.h"
#include "core/TimerRecord.h"
#include "platform/Platform.h"

namespace game {

class TimeMgr : public platform::Behaviour {
  public:
    static inline TimeMgr* Instance = nullptr;

    // Sets the target frame rate to the display's refresh rate and anchors the InterTimer chain.
    TimeMgr();
    ~TimeMgr() override;
    TimeMgr(const TimeMgr&) = delete;
    TimeMgr& operator=(const TimeMgr&) = delete;

    // Appends a per-frame record under the flag.
    void Register(TimerFlag flag, CallBackIntFloat callback);
    // An interval timer (repeatLimit -1: unlimited). First due one interval after this frame's time.
    // Null when there is no TimeMgr.
    static TimerRecord* AddTimer(CallBackIntFloat callback, int intervalMs, int repeatLimit);

    // One frame at engine frame time.
    void Update() override;
    // One frame at an explicit engine time in ms (what Update does with the engine clock).
    void Tick(double currentTimeMs);

    double currentTime() const { return currentTime_; }
    // Records in the flag's chain, head included (0 when the flag was never used).
    int ChainLength(TimerFlag flag) const;

  private:
    TimerRecord* Append(TimerFlag flag, CallBackIntFloat callback, int intervalMs, int repeatLimit);
    void RunInterTimers(TimerRecord& head);
    void RunIndex(TimerRecord& head, double elapsed);
    void RunFloat(TimerRecord& head, double elapsed);
    void RunShare(TimerRecord& head, double elapsed);
    // Calls every record of a chain once with the same arguments, up to the chain's last record
    // as it was when the walk began.
    static void CallChain(TimerRecord& head, int intValue, float floatValue);

    // ms of engine time at the start of this frame's update. Kept in double: a float runs out of
    // whole milliseconds after about four and a half hours.
    double currentTime_ = 0;
    // One chain head per flag in use, in first-use order; each head owns its chain.
    std::vector<std::unique_ptr<TimerRecord>> heads_;
    std::vector<std::unique_ptr<TimerRecord>> spare_;  // unlinked records, reused by Append
    bool ticking_ = false;
};

}  // namespace game
