#pragma once
// The timed-sequence scheduler, an engine component: runs lists of (delay, step) on engine time.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"

namespace platform {

class SequenceScheduler : public Behaviour {
  public:
    using Step = std::function<void()>;
    SequenceScheduler();
    ~SequenceScheduler() override;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // The scheduler installed most recently (nullptr when none lives).
    static SequenceScheduler* Instance();
    // Runs the steps in order, each after its delay (counted from the previous step); returns an id.
    // Steps run from Update, never inside Start; time counts from the frame Start was called in.
    int Start(std::vector<std::pair<float /*delaySec*/, Step>> steps);
    void Stop(int id);
    void Update() override;

  private:
    struct Sequence {
        int id;
        std::vector<std::pair<float, Step>> steps;
        size_t next = 0;
        double waited = 0;
        int64_t startFrame = 0;  // delays count from the frame after this one
        bool stopped = false;
    };
    void Sweep();
    std::vector<Sequence> sequences_;
    int nextId_ = 1;
    bool updating_ = false;
};

}  // namespace platform
