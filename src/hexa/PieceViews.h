#pragma once
// Drawing a piece into a view that has a single block "_Mode1" and a pair "_Mode2" ("n0", "n1"),
// as the tray and the floating piece both do.
#include "gui/Gui.h"
#include "hexa/BlockData.h"

namespace game {

namespace PieceViews {

void Draw(const BlockData& piece, gui::GComponent* single, gui::GComponent* pair);
// The pair turned by 60 degrees per step, its blocks turned back so their numbers stay upright.
void Turn(gui::GComponent* pair, BlockRotation rotation);
// Drawing order of the two blocks for a rotation: true when "n1" is drawn under "n0".
bool SecondUnder(BlockRotation rotation);

}  // namespace PieceViews

}  // namespace game
