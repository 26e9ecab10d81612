#pragma once
#include <memory>

#include "core/CallBackIntFloat.h"
#include "core/TimerFlag.h"

namespace game {

// One link of a TimeMgr chain; each node owns the rest of its chain.
struct TimerNode {
    virtual ~TimerNode() = default;

    TimerFlag flag = TimerFlag::InterTimer;
    CallBackIntFloat callback;  // may be empty: the node is then skipped
    std::unique_ptr<TimerNode> next;
};

}  // namespace game
