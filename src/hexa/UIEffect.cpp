/*
 * Plays a particle burst at a point and reuses finished ones. An instance is either in its
 * variant's idle queue or held by the timer callback that will stop it and queue it again.
 */
#include "hexa/UIEffect.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "effects/RootParticle.h"
#include "gui/anim/Timers.h"

namespace game {
namespace {

// Indexed directly by variant 1 to 20, so slot 0 stays empty.
std::array<std::vector<std::unique_ptr<RootParticle>>, 21>& Idle() {
    static std::array<std::vector<std::unique_ptr<RootParticle>>, 21> idle;
    return idle;
}

}  // namespace

// Wraps any number into 1 to 20: 20 stays 20, 21 gives 1, and 0 gives 20 through the correction
// for a negative remainder.
int UIEffect::Variant(int num) {
    int i = (num - 1) % 20;
    if (i < 0) i += 20;
    return i + 1;
}

void UIEffect::Play(int num, Vector2 p) {
    const int c = Variant(num);
    auto& queue = Idle()[static_cast<size_t>(c)];
    std::unique_ptr<RootParticle> fx;
    if (!queue.empty()) {
        fx = std::move(queue.back());
        queue.pop_back();
    } else {
        fx = std::make_unique<RootParticle>("Effect/HexaBlock/HexaBlock" + std::to_string(c));
    }
    fx->Start(p.x, -p.y, AssetScale, AssetScale);
    // Ownership passes to the callback as a raw pointer, since a lambda holding a unique_ptr could
    // not be copied.
    RootParticle* raw = fx.release();
    gui::Timers::inst().CallLater(LifetimeSec, [raw, c] {
        raw->Stop();
        Idle()[static_cast<size_t>(c)].emplace_back(raw);
    });
}

}  // namespace game
