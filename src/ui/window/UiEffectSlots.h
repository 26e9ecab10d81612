#pragma once
// Glow effects of reward and gift windows, placed in the graph placeholders their packages provide.
namespace gui {
class GComponent;
class GGraph;
}  // namespace gui

namespace game {

class UiEffectSlots {
  public:
    // When the component has "imgEffect1": one "Effect/Block" in each of "imgEffect1" and "imgEffect2".
    static void AddBlockEffects(gui::GComponent* component);
    // One "Box/star_tx" at scale 1 in the placeholder.
    static void AddStarEffect(gui::GGraph* graph);
};

}  // namespace game
