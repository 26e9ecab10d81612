/*
 * Shows one particle asset through a graph object that the UI root owns and this class reaches by
 * reference. Start makes the graph if the reference no longer resolves, loads the asset once, then
 * places, shows and plays it; Stop hides it for reuse.
 */
#include "effects/RootParticle.h"

#include "gui/Gui.h"

namespace game {

RootParticle::~RootParticle() {
    if (gui::GGraph* g = graph()) g->Dispose();
}

gui::GGraph* RootParticle::graph() const {
    return graph_.as<gui::GGraph>();
}

gui::ParticleEmitter* RootParticle::emitter() const {
    gui::GGraph* g = graph();
    return g ? g->effect() : nullptr;
}

bool RootParticle::active() const {
    gui::GGraph* g = graph();
    return g != nullptr && g->visible() && g->effect() != nullptr;
}

void RootParticle::Start(float x, float y, float scaleX, float scaleY) {
    gui::GGraph* g = graph();
    if (g == nullptr) {
        auto made = std::make_unique<gui::GGraph>();
        made->SetName(path_);
        made->SetTouchable(false);
        g = static_cast<gui::GGraph*>(gui::GRoot::inst().AddChild(std::move(made)));
        graph_ = g->ref();
    }
    // A missing asset is logged by the particle system; the effect then shows nothing.
    if (g->effect() == nullptr && g->SetEffect(path_, 1) == nullptr) return;
    gui::GRoot::inst().BringChildToFront(g);
    // Turns the root transform's y back into UI y: a star at UI y 200 is passed as -200 and lands
    // at 200.
    g->SetXY(x, -y);
    g->SetScale(scaleX, scaleY);
    g->SetVisible(true);
    g->effect()->Play();
}

void RootParticle::Stop() {
    gui::GGraph* g = graph();
    if (g == nullptr) return;
    g->SetVisible(false);
    if (gui::ParticleEmitter* e = g->effect()) e->Stop(true);
}

}  // namespace game
