#pragma once
// The fit test while a piece is dragged: which cells the piece's blocks would land on, their ghosts,
// and the glow on the equal blocks a drop there would merge with.
#include <array>
#include <vector>

#include "hexa/BlockData.h"
#include "hexa/BoardSlot.h"

namespace game {

class DropTargets {
  public:
    // Builds the slots from "b1".."b23" of the given "_Background" (null clears them).
    static void BuildSlots(gui::GComponent* background);
    static const BoardSlot* Slot(int key);
    // The button's position inside "_Background" (centre false) or its root centre; (0, 0) without a slot.
    static Vector2 SlotPosition(int key, bool centre);

    struct Drop {
        bool accepted = false;
        Vector2 point;
        int keyA = 0;
        int keyB = 0;
    };

    void UpdateTargets(const BlockData& piece, Vector2 pointA, Vector2 pointB);
    Drop TakeDrop(const BlockData& piece);
    void Clear(const BlockData* piece);
    int TargetA = 0;
    int TargetB = 0;

    // The equal blocks connected to `key` that a `num` dropped there would join (depth first).
    static void CollectEqual(int key, int num, std::vector<int>& out, std::array<bool, 24>& seen);

  private:
    void Refresh(const BlockData* piece);
    std::vector<int> keys_;
    std::array<bool, 24> seen_{};
};

}  // namespace game
