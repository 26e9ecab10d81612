/*
 * Holds delayed steps in a heap ordered by virtual due time while queue mode is on, and otherwise
 * hands them to the UI timers. Drain and Advance run the heap through RunNext, which moves the
 * clock to a step's due time first, so delays given inside a step count from that moment.
 * Switching the mode moves no step that already waits.
 */
#include "hexa/HexaSchedule.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gui/anim/Timers.h"

namespace game {
namespace {

struct Entry {
    double due;
    uint64_t seq;
    HexaSchedule::Step step;
};

struct Queue {
    bool queued = false;
    double now = 0;
    uint64_t seq = 0;
    std::vector<Entry> heap;
};

Queue& Q() {
    static Queue q;
    return q;
}

// The heap functions keep the greatest entry in front, so this reversed order brings the earliest
// there; seq keeps equal due times in the order they were added.
bool Later(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

bool RunNext(double until) {
    Queue& q = Q();
    if (q.heap.empty() || q.heap.front().due > until) return false;
    std::pop_heap(q.heap.begin(), q.heap.end(), Later);
    // Taken out before it runs, because the step may push to the heap and move its storage.
    Entry e = std::move(q.heap.back());
    q.heap.pop_back();
    q.now = std::max(q.now, e.due);
    e.step();
    return true;
}

}  // namespace

void HexaSchedule::After(float delaySec, Step step) {
    Queue& q = Q();
    if (!q.queued) {
        gui::Timers::inst().CallLater(delaySec, std::move(step));
        return;
    }
    q.heap.push_back({q.now + delaySec, q.seq++, std::move(step)});
    std::push_heap(q.heap.begin(), q.heap.end(), Later);
}

void HexaSchedule::SetQueued(bool queued) {
    Q().queued = queued;
}

bool HexaSchedule::Queued() {
    return Q().queued;
}

// Ends only when the heap is empty, so a step that always queues another would keep it running
// forever.
bool HexaSchedule::Drain() {
    bool any = false;
    while (RunNext(1e300)) any = true;
    return any;
}

void HexaSchedule::Advance(float sec) {
    Queue& q = Q();
    const double until = q.now + sec;
    while (RunNext(until)) {
    }
    q.now = until;
}

void HexaSchedule::Clear() {
    Q().heap.clear();
    Q().now = 0;
}

int HexaSchedule::Pending() {
    return static_cast<int>(Q().heap.size());
}

}  // namespace game
