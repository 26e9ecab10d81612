#pragma once
// The lessons' hint panel ("引导目标" in the "Game" package), shown by both modes: where it sits, and
// its action pill ("pill" with its text "title1") fitted to the text.
#include "gui/Gui.h"

namespace game::HintPanel {

// Centres the panel on `area` at the area's width; without an area, on `fallback` at `fallbackWidth`.
void Place(gui::GComponent& panel, const gui::GObject* area, float fallbackWidth, gui::Vec2 fallback);
// The pill as wide as its text needs (300 at least, the background's width less 40 at most), centred on
// the background, with the text kept 20 in from the pill's ends (a longer text shrinks inside that).
void FitAction(gui::GComponent& panel);

}  // namespace game::HintPanel
