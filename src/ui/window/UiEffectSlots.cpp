/*
 * Fills named graph placeholders with effects and skips those that are absent or of another type.
 */
#include "ui/window/UiEffectSlots.h"

#include "gui/Gui.h"

namespace game {

void UiEffectSlots::AddBlockEffects(gui::GComponent* component) {
    // imgEffect1 decides for both slots: imgEffect2 alone gets nothing.
    if (!component || !component->FindChild("imgEffect1")) return;
    for (const char* slot : {"imgEffect1", "imgEffect2"}) {
        if (auto* graph = dynamic_cast<gui::GGraph*>(component->FindChild(slot)))
            graph->SetEffect("Effect/Block");
    }
}

void UiEffectSlots::AddStarEffect(gui::GGraph* graph) {
    if (graph) graph->SetEffect("Box/star_tx", 1);
}

}  // namespace game
