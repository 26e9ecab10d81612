#pragma once
// One cell of the play screen's board: its button "b<key>" inside "_Background", which doubles as
// the drop preview (ghost) of the cell, and its centre and hit box in root coordinates.
#include "core/Vector2.h"
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

struct BoardSlot {
    static constexpr float kHalfWidth = 60;
    static constexpr float kHalfHeight = 70;

    int Key = 0;
    UiRef<gui::GButton> Button;
    Vector2 Centre;

    bool Contains(Vector2 p) const {
        const float dx = p.x - Centre.x, dy = p.y - Centre.y;
        return (dx < 0 ? -dx : dx) <= kHalfWidth && (dy < 0 ? -dy : dy) <= kHalfHeight;
    }
    // The cell's ghost: the number without label in block set 0; a number <= 0 hides it.
    void ShowGhost(int num) const;
};

}  // namespace game
