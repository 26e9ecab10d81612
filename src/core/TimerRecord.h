#pragma once
#include "core/TimerNode.h"

namespace game {

// Every node TimeMgr creates is a TimerRecord. TimeMgr owns it; the pointer AddTimer returns stays
// valid until the record is unlinked (its repeat budget spent, or the due time after Stop), so an
// owner drops the pointer when it calls Stop.
struct TimerRecord : TimerNode {
    // No further calls; the record leaves its chain at its next due time. Safe inside its own callback.
    void Stop() {
        repeatLimit = 0;
        repeatCount = 0;
    }

    double lastTime = 0;   // ms of engine time the record was last advanced to
    int interval = 0;      // ms
    int repeatLimit = -1;  // -1: unlimited
    int repeatCount = 0;   // due times counted so far
};

}  // namespace game
