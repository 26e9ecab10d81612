/*
 * Keeps at most one black full-size graph on the UI root, made on first need, and turns a
 * brightness value into its opacity.
 */
#include "services/BrightnessOverlay.h"

#include <algorithm>

namespace game {

gui::GGraph* BrightnessOverlay::Veil() {
    if (auto* veil = veil_.as<gui::GGraph>()) return veil;
    auto graph = std::make_unique<gui::GGraph>();
    graph->SetName("_BrightnessVeil");
    gui::GRoot& root = gui::GRoot::inst();
    graph->DrawRect(root.width(), root.height(), gui::Color{0, 0, 0, 255});
    graph->SetRelations(gui::kRelationWidth | gui::kRelationHeight);
    graph->SetTouchable(false);
    graph->SetRenderLayer(kRenderLayer);
    graph->SetSortingOrder(1 << 20);
    auto* veil = root.Add(std::move(graph));
    veil_ = veil->ref();
    return veil;
}

void BrightnessOverlay::SetApplicationBrightnessTo(float value) {
    // A negative value disposes of the veil and clears the reference, so the next value of 0 or
    // more builds a new one.
    if (value < 0) {
        if (auto* veil = veil_.get()) veil->Dispose();
        veil_ = {};
        return;
    }
    // Brightness 0.5 gives 0.8 * 0.5 = 0.4 opacity; at 1 the veil stays in place with opacity 0.
    Veil()->SetAlpha(kDarkestAlpha * (1.0f - std::clamp(value, 0.0f, 1.0f)));
}

float BrightnessOverlay::CurrentAlpha() {
    auto* veil = veil_.get();
    return veil ? veil->alpha() : 0.0f;
}

}  // namespace game
