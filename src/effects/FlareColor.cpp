#include "effects/FlareColor.h"

#include <string>

#include "gui/Gui.h"
#include "platform/Platform.h"

namespace game {

std::map<int, std::deque<FlareColor*>>& FlareColor::Queues() {
    // Lives as long as the pool that owns the flares (the whole process).
    static auto* const queues = new std::map<int, std::deque<FlareColor*>>();
    return *queues;
}

int FlareColor::QueuedFor(int face) {
    auto it = Queues().find(face);
    return it == Queues().end() ? 0 : static_cast<int>(it->second.size());
}

FlareColor* FlareColor::Spawn(float x, float y, int face) {
    if (face < 1 || face > MaxFace) {
        platform::Log::Warn("FlareColor: no flare for face " + std::to_string(face));
        return nullptr;
    }
    FlareColor* flare = nullptr;
    std::deque<FlareColor*>& queue = Queues()[face];
    if (!queue.empty()) {
        flare = queue.front();
        queue.pop_front();
    } else {
        // Fresh from the pool: queued flares never go back there, so this one has no face yet.
        flare = ObjectPool::Take<FlareColor>();
        flare->face_ = face;
        flare->MakeParticle("Effect/Dice/Color" + std::to_string(face));
    }
    flare->StartParticle(x, y, 2, 2);
    gui::Timers::inst().CallLater(LifetimeSec, [flare] { flare->Finish(); });
    return flare;
}

void FlareColor::Finish() {
    StopParticle();
    Queues()[face_].push_back(this);
}

}  // namespace game
