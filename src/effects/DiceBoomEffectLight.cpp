/*
 * Shows a flash with spinning rays at a point and reuses its instances through a pool. Spawn takes
 * an instance, makes sure it has a view, starts the effect and the rays, then sets one timer to
 * hide the rays and another to recycle the instance. The root owns the view, while the instance
 * holds only a reference that can become empty, so methods fetch the view again through View and
 * check it for null.
 */
#include "effects/DiceBoomEffectLight.h"

#include "gui/Gui.h"

namespace game {
namespace {

gui::GGraph* ImageOf(gui::GComponent* view) {
    gui::GObject* image = view ? view->FindChild("image") : nullptr;
    return image ? image->As<gui::GGraph>() : nullptr;
}

}  // namespace

DiceBoomEffectLight::DiceBoomEffectLight() {
    EnsureView();
}

// Returns the existing view or builds a new one. When creation fails, view_ stays empty, so the
// next Spawn tries again.
gui::GComponent* DiceBoomEffectLight::EnsureView() {
    if (gui::GComponent* view = View()) return view;
    std::unique_ptr<gui::GObject> made = gui::UIPackage::CreateObject("Game", "BoomEffectLight");
    auto* comp = made ? made->As<gui::GComponent>() : nullptr;
    if (comp == nullptr) return nullptr;
    // The flash lies in front of the other children of the root and must not take touches meant
    // for them.
    comp->SetTouchable(false);
    comp->SetVisible(false);
    if (gui::GGraph* image = comp->GetChildAs<gui::GGraph>("image"))
        image->SetEffect("Effect/Dice_Boom_Effect_Light", AssetScale);
    if (gui::GObject* rot = comp->GetChild("rot")) rot->SetRenderLayer(AppParam::_CoinTopLayer);
    // Ownership passes to the root here; `comp` still points to the same object and stays usable
    // for the return.
    view_ = gui::GRoot::inst().AddChild(std::move(made))->ref();
    return comp;
}

DiceBoomEffectLight::~DiceBoomEffectLight() {
    DisposeFromPool();
}

gui::GComponent* DiceBoomEffectLight::View() const {
    return view_.as<gui::GComponent>();
}

bool DiceBoomEffectLight::EffectActive() const {
    gui::GGraph* image = ImageOf(View());
    return image != nullptr && image->visible() && image->effect() != nullptr && image->effect()->active();
}

// Does nothing when the view, the image or its effect is missing, so it can be called on an
// instance that has no view.
void DiceBoomEffectLight::SetEffectActive(bool active) {
    gui::GGraph* image = ImageOf(View());
    if (image == nullptr || image->effect() == nullptr) return;
    image->SetVisible(active);
    if (active)
        image->effect()->Play();
    else
        image->effect()->Stop(true);
}

DiceBoomEffectLight* DiceBoomEffectLight::Spawn(Vector2 point) {
    DiceBoomEffectLight* boom = ObjectPool::Take<DiceBoomEffectLight>();
    // Made again only if something destroyed the view (a cleared root).
    gui::GComponent* view = boom->EnsureView();
    if (view != nullptr) {
        // A pooled view keeps its old place among the root's children, so anything added since
        // would cover it.
        gui::GRoot::inst().BringChildToFront(view);
        view->SetVisible(true);
        view->SetXY(point.x, point.y);
        boom->SetEffectActive(true);
        if (gui::GObject* rot = view->FindChild("rot")) {
            rot->SetVisible(true);
            if (auto* rays = rot->As<gui::GComponent>())
                if (gui::Transition* spin = rays->FindTransition("spin")) spin->Play();
        }
    }
    // At 1.8 s the rays go 0.5 s before the instance is recycled. RaysSec must stay below
    // LifetimeSec, or this timer could hide the rays of the instance's next use.
    gui::Timers::inst().CallLater(RaysSec, [boom] {
        gui::GComponent* v = boom->View();
        if (gui::GObject* rot = v ? v->FindChild("rot") : nullptr) rot->SetVisible(false);
    });
    // Set even when there is no view, so the instance still finds its way back to the pool.
    boom->RecycleAfter(LifetimeSec);
    return boom;
}

void DiceBoomEffectLight::ResetForPool() {
    if (gui::GComponent* view = View()) view->SetVisible(false);
    SetEffectActive(false);
}

// Emptying the reference makes a repeated call harmless: the destructor calls this too and then
// finds no view to dispose.
void DiceBoomEffectLight::DisposeFromPool() {
    if (gui::GComponent* view = View()) view->Dispose();
    view_ = gui::ObjectRef();
}

}  // namespace game
