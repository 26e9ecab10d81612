/*
 * Walks a display tree depth first to put one render layer on it, and draws random permutations
 * into a buffer that is reused between calls.
 */
#include "ui/window/LayerUtil.h"

#include "gui/Gui.h"
#include "platform/Random.h"

namespace game {

void LayerUtil::SetLayer(gui::GObject* object, int layer) {
    if (!object) return;
    object->SetRenderLayer(layer);
    if (auto* component = object->As<gui::GComponent>()) {
        for (int i = 0; i < component->numChildren(); ++i) SetLayer(component->GetChildAt(i), layer);
    }
}

const std::vector<int>& LayerUtil::ShuffledIndices(int n) {
    static std::vector<int> result;
    static std::vector<int> remaining;
    result.clear();
    remaining.clear();
    for (int i = 0; i < n; ++i) remaining.push_back(i);
    while (!remaining.empty()) {
        // The upper bound is used as exclusive: with three entries left, pick is 0, 1 or 2 and
        // always indexes remaining.
        const int pick = platform::Random::Range(0, static_cast<int>(remaining.size()));
        result.push_back(remaining[pick]);
        remaining.erase(remaining.begin() + pick);
    }
    return result;
}

}  // namespace game
