#include "effects/Victory_Right.h"

#include "effects/RootParticle.h"
#include "gui/Gui.h"

namespace game {

Victory_Right::Victory_Right() : particle_(std::make_unique<RootParticle>("Effect/Victory_Right")) {}

Victory_Right::~Victory_Right() = default;

Victory_Right* Victory_Right::Spawn(float x, float y, float scaleX, float scaleY) {
    Victory_Right* effect = ObjectPool::Take<Victory_Right>();
    effect->particle_->Start(x, y, scaleX, scaleY);
    gui::Timers::inst().CallLater(LifetimeSec, [effect] { ObjectPool::Recycle(effect); });
    return effect;
}

bool Victory_Right::active() const {
    return particle_ && particle_->active();
}

void Victory_Right::ResetForPool() {
    if (particle_) particle_->Stop();
}

void Victory_Right::DisposeFromPool() {
    particle_.reset();
}

}  // namespace game
