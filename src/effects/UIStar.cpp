#include "effects/UIStar.h"

#include "effects/RootParticle.h"
#include "gui/Gui.h"

namespace game {

UIStar::UIStar() : particle_(std::make_unique<RootParticle>("Effect/StartPointStarParticle")) {}

UIStar::~UIStar() = default;

UIStar* UIStar::Spawn(Vector2 point) {
    UIStar* star = ObjectPool::Take<UIStar>();
    star->particle_->Start(point.x, -point.y, AssetScale, AssetScale);
    gui::Timers::inst().CallLater(LifetimeSec, [star] { ObjectPool::Recycle(star); });
    return star;
}

bool UIStar::active() const {
    return particle_ && particle_->active();
}

void UIStar::ResetForPool() {
    if (particle_) particle_->Stop();
}

void UIStar::DisposeFromPool() {
    particle_.reset();
}

}  // namespace game
