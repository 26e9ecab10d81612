/*
 * Draws a piece's numbers and markers into block views supplied by the caller, and keeps no state
 * of its own. Draw fills in the blocks, while Turn sets angle and drawing order, so a pair needs
 * both calls.
 */
#include "hexa/PieceViews.h"

#include "hexa/HexaDraw.h"

namespace game::PieceViews {

namespace {

void DrawOne(int num, int kind, gui::GComponent* view) {
    if (!view) return;
    if (gui::GObject* s = view->FindChild("_Shadow")) s->SetVisible(true);
    HexaDraw::DrawBlock(num, view, nullptr, true, -1);
    HexaDraw::SetMarker(view, kind);
}

}  // namespace

void Draw(const BlockData& piece, gui::GComponent* single, gui::GComponent* pair) {
    if (piece.IsSingle) {
        DrawOne(piece.NumA, static_cast<int>(piece.Kind), single);
        return;
    }
    if (!pair) return;
    auto* n0 = dynamic_cast<gui::GComponent*>(pair->FindChild("n0"));
    auto* n1 = dynamic_cast<gui::GComponent*>(pair->FindChild("n1"));
    DrawOne(piece.NumA, static_cast<int>(piece.KindOf(0)), n0);
    DrawOne(piece.NumB, static_cast<int>(piece.KindOf(1)), n1);
}

// Holds for the half of the circle from 180 to 300 degrees; at the other rotations n0 is the lower
// one.
bool SecondUnder(BlockRotation rotation) {
    return rotation == BlockRotation::R180 || rotation == BlockRotation::R240 ||
           rotation == BlockRotation::R300;
}

// Sets absolute angles, so repeating it changes nothing. At R240 the pair stands at 240, both
// blocks at -240, and n1 moves to child index 0, which is drawn first and so lies underneath.
void Turn(gui::GComponent* pair, BlockRotation rotation) {
    if (!pair) return;
    const float angle = 60.0f * static_cast<float>(rotation);
    pair->SetRotation(angle);
    gui::GObject* n0 = pair->FindChild("n0");
    gui::GObject* n1 = pair->FindChild("n1");
    if (n0) n0->SetRotation(-angle);
    if (n1) n1->SetRotation(-angle);
    if (n0 && n1) {
        if (SecondUnder(rotation))
            pair->SetChildIndex(n1, 0);
        else
            pair->SetChildIndex(n0, 0);
    }
}

}  // namespace game::PieceViews
