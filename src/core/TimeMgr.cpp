/*
 * Drives all timer callbacks from one clock. Append puts records into one linked chain per flag,
 * and Tick walks those chains in first-use order, handing each to the Run method for its flag.
 * Interval timers keep time per record, while the other chains share the lastTime of their head.
 * Callbacks may add records during a walk, because each walk fixes its last record before it
 * starts.
 */
#include "core/TimeMgr.h"

#include <climits>
#include <utility>

namespace game {
namespace {

constexpr double kStepMs = 16;
constexpr int kShareLongPauseSteps = 301;
constexpr int kShareHitchSteps = 6;
constexpr double kShareSliceMs = 80;

// The cast relies on every node linked into a chain being a TimerRecord, as Append ensures.
TimerRecord* NextRecord(TimerNode& node) {
    return static_cast<TimerRecord*>(node.next.get());
}

TimerRecord* LastRecord(TimerRecord& head) {
    TimerRecord* last = &head;
    while (TimerRecord* next = NextRecord(*last)) last = next;
    return last;
}

}  // namespace

TimeMgr::TimeMgr() {
    // Instance and currentTime_ must be set before AddTimer below, which goes through Instance and
    // stamps the record with the current time.
    Instance = this;
    currentTime_ = platform::Time::frameTime() * 1000.0;
    platform::Time::SetTargetFrameRate(platform::Time::ScreenRefreshRate());
    // The anchor of the interval-timer chain: never due in practice and, without a callback, never called.
    AddTimer(nullptr, INT_MAX, 1);
}

TimeMgr::~TimeMgr() {
    // Unlink iteratively: a long chain would otherwise be destroyed by one deep recursion.
    for (auto& head : heads_) {
        // Each step detaches the successor before the old node is deleted, so no destructor
        // recurses.
        std::unique_ptr<TimerNode> node = std::move(head->next);
        while (node) node = std::move(node->next);
    }
    // A later TimeMgr may have taken over Instance; leave that one in place.
    if (Instance == this) Instance = nullptr;
}

TimerRecord* TimeMgr::Append(TimerFlag flag, CallBackIntFloat callback, int intervalMs, int repeatLimit) {
    std::unique_ptr<TimerRecord> record;
    if (spare_.empty()) {
        record = std::make_unique<TimerRecord>();
    } else {
        record = std::move(spare_.back());  // every field is set below; `next` is empty
        spare_.pop_back();
    }
    record->flag = flag;
    record->callback = std::move(callback);
    record->interval = intervalMs;
    record->repeatLimit = repeatLimit;
    record->repeatCount = 0;
    record->lastTime = currentTime_;
    TimerRecord* added = record.get();
    // The first record under a flag becomes the chain's head; later ones go to the tail, so
    // callbacks run in order of registration.
    for (auto& head : heads_) {
        if (head->flag == flag) {
            LastRecord(*head)->next = std::move(record);
            return added;
        }
    }
    heads_.push_back(std::move(record));
    return added;
}

void TimeMgr::Register(TimerFlag flag, CallBackIntFloat callback) {
    // The interval and limit are placeholders here: the per-frame chains read neither.
    Append(flag, std::move(callback), 0, -1);
}

TimerRecord* TimeMgr::AddTimer(CallBackIntFloat callback, int intervalMs, int repeatLimit) {
    if (Instance == nullptr) {
        platform::Log::Error("TimeMgr: AddTimer before the frame timer exists");
        return nullptr;
    }
    if (intervalMs < 0) {
        platform::Log::Warn("TimeMgr: negative timer interval " + std::to_string(intervalMs) +
                            " ms, using 0");
        intervalMs = 0;
    }
    return Instance->Append(TimerFlag::InterTimer, std::move(callback), intervalMs, repeatLimit);
}

void TimeMgr::Update() {
    Tick(platform::Time::frameTime() * 1000.0);
}

void TimeMgr::Tick(double currentTimeMs) {
    // A nested frame would change currentTime_ and walk the chains in the middle of the outer
    // walk.
    if (ticking_) {
        platform::Log::Error("TimeMgr: a frame was started from inside a timer callback; ignored");
        return;
    }
    ticking_ = true;
    currentTime_ = currentTimeMs;
    // Heads added by this frame's callbacks wait for the next frame.
    const std::size_t headCount = heads_.size();
    for (std::size_t i = 0; i < headCount; ++i) {
        // Refers to the record, not the vector slot, so it stays valid if a callback adds a head
        // and heads_ reallocates.
        TimerRecord& head = *heads_[i];
        double elapsed = currentTime_ - head.lastTime;
        // InterTimer is exempt because its records are timed one by one; after a backward jump
        // they simply wait until the clock catches up.
        if (head.flag != TimerFlag::InterTimer && elapsed < 0) {
            // The clock went back: start measuring again from now rather than owing negative time.
            head.lastTime = currentTime_;
            elapsed = 0;
        }
        switch (head.flag) {
            case TimerFlag::InterTimer:
                RunInterTimers(head);
                break;
            case TimerFlag::Index:
                RunIndex(head, elapsed);
                break;
            case TimerFlag::Float:
                RunFloat(head, elapsed);
                break;
            case TimerFlag::Share:
                RunShare(head, elapsed);
                break;
        }
    }
    ticking_ = false;
}

void TimeMgr::RunInterTimers(TimerRecord& head) {
    // The walk begins behind the head, so the anchor itself is not tested, and a chain holding
    // only the anchor has nothing to do.
    TimerRecord* const lastAtStart = LastRecord(head);
    if (lastAtStart == &head) return;
    TimerNode* previous = &head;
    bool reachedLast = false;
    while (!reachedLast) {
        TimerRecord* record = NextRecord(*previous);
        // Decided before the record can be unlinked or the callback can append, so the loop still
        // ends at the original tail.
        reachedLast = record == lastAtStart;
        if (currentTime_ - record->lastTime < record->interval) {
            previous = record;
            continue;
        }
        // Advance by one interval, not to now: a late timer catches up one step per frame.
        record->lastTime += record->interval;
        if (!record->callback) {
            previous = record;
            continue;
        }
        // With a limit of 3 the callback runs at counts 0, 1 and 2; the fourth due time finds the
        // budget spent and unlinks the record.
        const bool withinBudget = record->repeatLimit == -1 || record->repeatCount < record->repeatLimit;
        ++record->repeatCount;
        if (withinBudget) {
            // The callback may Stop this record or add new ones behind the walk; the record itself
            // stays alive until a later due time unlinks it.
            record->callback(0, static_cast<float>(currentTime_));
            previous = record;
        } else {
            // Unlinked and kept for the next AddTimer: effects start timers at every move.
            std::unique_ptr<TimerNode> done = std::move(previous->next);
            // Bridges the gap and leaves done->next empty, as Append expects of a spare. previous
            // stays put, since its new successor is visited next.
            previous->next = std::move(done->next);
            // Frees whatever the callback captured now, not at the record's next reuse.
            done->callback = nullptr;
            spare_.emplace_back(static_cast<TimerRecord*>(done.release()));
        }
    }
}

void TimeMgr::RunIndex(TimerRecord& head, double elapsed) {
    // An elapsed time of 40 ms gives 2 steps and a delta of 32; lastTime moves by 32, so 8 ms
    // carry over. Below 16 ms the callbacks still run, with 0.
    const int steps = static_cast<int>(elapsed / kStepMs);
    const int delta = steps * static_cast<int>(kStepMs);
    head.lastTime += delta;
    CallChain(head, delta, 0);
}

void TimeMgr::RunFloat(TimerRecord& head, double elapsed) {
    head.lastTime = currentTime_;
    CallChain(head, 0, static_cast<float>(elapsed));
}

// After a 200 ms hitch (12.5 steps) this frame hands out 80 and leaves 120. With 16 ms frames the
// next sees 136 and hands out 80 again, then the third sees 72 and hands out all of it.
void TimeMgr::RunShare(TimerRecord& head, double elapsed) {
    const double steps = elapsed / kStepMs;
    // 301 steps of 16 ms are 4816 ms; slicing such a pause would keep the chain behind for many
    // frames.
    if (steps >= kShareLongPauseSteps) {
        head.lastTime = currentTime_;
        CallChain(head, 0, static_cast<float>(elapsed));
    } else if (steps >= kShareHitchSteps) {
        head.lastTime += kShareSliceMs;
        CallChain(head, 0, static_cast<float>(kShareSliceMs));
    } else {
        head.lastTime = currentTime_;
        CallChain(head, 0, static_cast<float>(elapsed));
    }
}

void TimeMgr::CallChain(TimerRecord& head, int intValue, float floatValue) {
    // Records appended by a callback land behind this one and are not reached in this walk.
    TimerRecord* const lastAtStart = LastRecord(head);
    TimerRecord* record = &head;
    while (true) {
        if (record->callback) record->callback(intValue, floatValue);
        if (record == lastAtStart) break;
        record = NextRecord(*record);
    }
}

// For InterTimer the anchor counts too, so the result is 1 when no timers are pending.
int TimeMgr::ChainLength(TimerFlag flag) const {
    for (const auto& head : heads_) {
        if (head->flag != flag) continue;
        int length = 0;
        for (const TimerNode* node = head.get(); node != nullptr; node = node->next.get()) ++length;
        return length;
    }
    return 0;
}

}  // namespace game
