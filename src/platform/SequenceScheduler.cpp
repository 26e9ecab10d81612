#include "platform/SequenceScheduler.h"

#include <algorithm>

#include "platform/Time.h"

namespace platform {
namespace {

SequenceScheduler* g_instance = nullptr;

// Accumulated float frame steps fall a hair short of round delays (6 x 1/60 s vs 0.1 s).
constexpr double kDueSlackSec = 1e-4;

}  // namespace

SequenceScheduler::SequenceScheduler() {
    g_instance = this;
}

SequenceScheduler::~SequenceScheduler() {
    if (g_instance == this) g_instance = nullptr;
}

SequenceScheduler* SequenceScheduler::Instance() {
    return g_instance;
}

int SequenceScheduler::Start(std::vector<std::pair<float, Step>> steps) {
    int id = nextId_++;
    Sequence sequence;
    sequence.id = id;
    sequence.steps = std::move(steps);
    sequence.startFrame = Time::frameCount();
    sequences_.push_back(std::move(sequence));
    return id;
}

void SequenceScheduler::Stop(int id) {
    for (Sequence& sequence : sequences_) {
        if (sequence.id == id) sequence.stopped = true;
    }
    if (!updating_) Sweep();
}

void SequenceScheduler::Sweep() {
    std::erase_if(sequences_, [](const Sequence& s) { return s.stopped || s.next >= s.steps.size(); });
}

void SequenceScheduler::Update() {
    const int64_t frame = Time::frameCount();
    const double delta = Time::deltaTime();
    updating_ = true;
    // By index: steps may start sequences (appended, and they wait for the next frame) or stop them.
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        if (sequences_[i].stopped || sequences_[i].startFrame >= frame) continue;
        sequences_[i].waited += delta;
        while (!sequences_[i].stopped && sequences_[i].next < sequences_[i].steps.size()) {
            auto& [delaySec, step] = sequences_[i].steps[sequences_[i].next];
            if (sequences_[i].waited + kDueSlackSec < delaySec) break;
            sequences_[i].waited -= delaySec;
            ++sequences_[i].next;
            Step run = std::move(step);
            if (run) run();  // may grow sequences_; re-index afterwards
        }
    }
    updating_ = false;
    Sweep();
}

}  // namespace platform
