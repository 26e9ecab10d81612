#pragma once
// How a number looks: the block image of the chosen set in the number's colour with its label,
// or the bomb. Used by board blocks, the tray, the floating piece, the ghosts and the windows.
#include <string>

#include "gui/Gui.h"

namespace game {

class HexaDraw {
  public:
    // The palette index of a number is (num - 1) mod 20.
    static gui::Color NumColor(int num);
    // The BoxNum label of a number without spaces ("" for an unknown number).
    static std::string Label(int num);
    // image: null uses the button's "_Image". skin -1 is the player's chosen block set.
    static void DrawBlock(int num, gui::GComponent* button, gui::GLoader* image, bool showLabel, int skin);
    // Shows the kind marker page of a block view's "_RightUp".
    static void SetMarker(gui::GComponent* block, int kind);
};

}  // namespace game
