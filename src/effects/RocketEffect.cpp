/*
 * Runs a pooled UI component through one firing. Spawn takes an instance, builds the component if
 * there is none yet, restarts its smoke and the transitions of its two halves, and books the sound
 * and the recycling on the shared timers. Recycling hides the component and keeps it for the next
 * start, while disposal destroys it. The UI tree owns the component, so the effect holds a
 * reference and looks it up again before use.
 */
#include "effects/RocketEffect.h"

#include "gui/Gui.h"

namespace game {

RocketEffect::~RocketEffect() {
    DisposeFromPool();
}

gui::GComponent* RocketEffect::View() const {
    return view_.as<gui::GComponent>();
}

gui::GComponent* RocketEffect::EnsureView() {
    if (gui::GComponent* view = View()) return view;
    gui::UIPackage::AddPackage("UI/Falling");
    std::unique_ptr<gui::GObject> made = gui::UIPackage::CreateObject("Falling", "_Rocket");
    auto* comp = made ? made->As<gui::GComponent>() : nullptr;
    if (comp == nullptr) return nullptr;
    comp->SetTouchable(false);
    if (auto* image = comp->GetChildAs<gui::GGraph>("image")) {
        image->SetEffect("Smoky/RocketDice", AssetScale);
        image->SetRotation(90);
    }
    view_ = gui::GRoot::inst().AddChild(std::move(made))->ref();
    return comp;
}

RocketEffect* RocketEffect::Spawn(Vector2 point, bool horizontal) {
    RocketEffect* rocket = ObjectPool::Take<RocketEffect>();
    if (gui::GComponent* view = rocket->EnsureView()) {
        gui::GRoot& root = gui::GRoot::inst();
        // A component found under another parent goes back to the root, so that the position below
        // is read in root coordinates.
        if (view->parent() != &root) root.AddChild(view->RemoveFromParent());
        root.BringChildToFront(view);
        view->SetVisible(true);
        view->SetXY(point.x, point.y);
        view->SetRotation(horizontal ? 0 : 90);
        if (auto* image = view->FindChild("image"))
            if (auto* graph = image->As<gui::GGraph>(); graph && graph->effect()) graph->effect()->Play();
        for (const char* name : {"t1", "t2"}) {
            auto* half = view->GetChildAs<gui::GComponent>(name);
            if (gui::Transition* tran = half ? half->GetTransition("tran") : nullptr) tran->Play();
        }
    }
    // The callback captures nothing, so the sound does not depend on the rocket; at 0.9 s it falls
    // well inside the 4 s lifetime.
    gui::Timers::inst().CallLater(SoundDelaySec, [] { MsgSender::PlayClipSound("骰子-火箭炸"); });
    rocket->RecycleAfter(LifetimeSec);
    return rocket;
}

void RocketEffect::ResetForPool() {
    gui::GComponent* view = View();
    if (view == nullptr) return;
    view->SetVisible(false);
    if (auto* image = view->FindChild("image"))
        if (auto* graph = image->As<gui::GGraph>(); graph && graph->effect()) graph->effect()->Stop(true);
}

void RocketEffect::DisposeFromPool() {
    if (gui::GComponent* view = View()) view->Dispose();
    view_ = gui::ObjectRef();
}

}  // namespace game
