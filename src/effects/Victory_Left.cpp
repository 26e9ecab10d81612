#include "effects/Victory_Left.h"

#include "effects/RootParticle.h"
#include "gui/Gui.h"

namespace game {

Victory_Left::Victory_Left() : particle_(std::make_unique<RootParticle>("Effect/Victory_Left")) {}

Victory_Left::~Victory_Left() = default;

Victory_Left* Victory_Left::Spawn(float x, float y, float scaleX, float scaleY) {
    Victory_Left* effect = ObjectPool::Take<Victory_Left>();
    effect->particle_->Start(x, y, scaleX, scaleY);
    gui::Timers::inst().CallLater(LifetimeSec, [effect] { ObjectPool::Recycle(effect); });
    return effect;
}

bool Victory_Left::active() const {
    return particle_ && particle_->active();
}

void Victory_Left::ResetForPool() {
    if (particle_) particle_->Stop();
}

void Victory_Left::DisposeFromPool() {
    particle_.reset();
}

}  // namespace game
