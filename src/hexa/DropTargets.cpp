/*
 * Decides which cells a dragged piece would land on and shows the result as ghosts and glows.
 * BuildSlots first caches the cell buttons and their centres in one table shared by all instances.
 * During a drag UpdateTargets turns the block centres into TargetA and TargetB, where 0 means no
 * cell, and redraws only when they change. TakeDrop then hands the targets over as a drop and
 * clears them.
 */
#include "hexa/DropTargets.h"

#include <cmath>
#include <string>

#include "hexa/HexaBoard.h"
#include "hexa/HexaDraw.h"
#include "hexa/HexaTutorial.h"

namespace game {
namespace {

std::array<BoardSlot, 24>& Slots() {
    // Keys run from 1 to 23 and index the array directly, so entry 0 stays unused.
    static std::array<BoardSlot, 24> slots;
    return slots;
}

}  // namespace

void BoardSlot::ShowGhost(int num) const {
    gui::GButton* b = Button.get();
    if (!b) return;
    if (num <= 0) {
        b->SetVisible(false);
        return;
    }
    HexaDraw::DrawBlock(num, b, nullptr, false, 0);
    b->SetVisible(true);
}

void DropTargets::BuildSlots(gui::GComponent* background) {
    for (int key = 1; key <= HexaBoard::kCells; ++key) {
        BoardSlot& s = Slots()[static_cast<size_t>(key)];
        // Emptied before the lookup, so a missing button or a null background leaves no stale
        // reference, and Slot returns null for that key.
        s = BoardSlot{};
        s.Key = key;
        if (!background) continue;
        auto* b = dynamic_cast<gui::GButton*>(background->FindChild("b" + std::to_string(key)));
        if (!b) continue;
        s.Button = b;
        // The centre is taken once, here; if the background moves later, the slots must be built
        // again.
        const gui::Vec2 c = b->LocalToRoot({b->width() * 0.5f, b->height() * 0.5f});
        s.Centre = {c.x, c.y};
        b->SetAlpha(0.5f);
        b->SetVisible(false);
        b->SetTouchable(false);
        if (gui::GObject* sh = b->FindChild("_Shadow")) sh->SetVisible(false);
        if (gui::GObject* t = b->FindChild("title")) t->SetVisible(false);
    }
}

const BoardSlot* DropTargets::Slot(int key) {
    if (key < 1 || key > HexaBoard::kCells) return nullptr;
    const BoardSlot& s = Slots()[static_cast<size_t>(key)];
    return s.Button ? &s : nullptr;
}

Vector2 DropTargets::SlotPosition(int key, bool centre) {
    const BoardSlot* s = Slot(key);
    if (!s) return {0, 0};
    if (centre) return s->Centre;
    return {s->Button->x(), s->Button->y()};
}

void DropTargets::UpdateTargets(const BlockData& piece, Vector2 pointA, Vector2 pointB) {
    int keyA = 0, keyB = 0;
    // Any distance inside a hit box is far below 999, at most about 92 for its half sizes of 60
    // and 70, so the first cell that contains the point is always taken.
    float bestA = 999, bestB = 999;
    for (int key = 1; key <= HexaBoard::kCells; ++key) {
        const BoardSlot* s = Slot(key);
        if (!s) continue;
        if (s->Contains(pointA)) {
            const float d = std::hypot(pointA.x - s->Centre.x, pointA.y - s->Centre.y);
            // Where hit boxes overlap the nearer centre wins; on a tie the strict comparison keeps
            // the lower key.
            if (d < bestA) keyA = key, bestA = d;
        }
        if (!piece.IsSingle && s->Contains(pointB)) {
            const float d = std::hypot(pointB.x - s->Centre.x, pointB.y - s->Centre.y);
            if (d < bestB) keyB = key, bestB = d;
        }
    }
    // One occupied cell rejects the whole piece, so a pair never keeps a single target.
    if ((keyA && HexaBoard::TryGetBlock(keyA)) || (keyB && HexaBoard::TryGetBlock(keyB))) keyA = keyB = 0;
    // A pair needs two cells, and the second must be the neighbour of the first that the rotation
    // calls for; two free cells in another arrangement do not fit.
    if (!piece.IsSingle && (!keyA || !keyB || keyB != HexaBoard::PairKey(keyA, piece.Rotation)))
        keyA = keyB = 0;
    if (keyA != TargetA || keyB != TargetB) {
        TargetA = keyA;
        TargetB = keyB;
        Refresh(&piece);
    }
}

// The caller marks the starting cell in seen, which keeps it out of the result. Each match is
// marked before the search goes on from it, so the recursion ends even where equal blocks form a
// ring.
void DropTargets::CollectEqual(int key, int num, std::vector<int>& out, std::array<bool, 24>& seen) {
    for (int dir = 1; dir <= 6; ++dir) {
        const int n = HexaBoard::NeighbourKey(dir, key);
        if (!n || seen[static_cast<size_t>(n)]) continue;
        UIGrid* g = HexaBoard::TryGetBlock(n);
        if (!g || g->Num != num) continue;
        seen[static_cast<size_t>(n)] = true;
        out.push_back(n);
        CollectEqual(n, num, out, seen);
    }
}

void DropTargets::Refresh(const BlockData* piece) {
    const int numA = piece ? piece->NumA : 0;
    const int numB = piece && !piece->IsSingle ? piece->NumB : 0;
    for (int key = 1; key <= HexaBoard::kCells; ++key) {
        const BoardSlot* s = Slot(key);
        if (!s) continue;
        s->ShowGhost(key == TargetA ? numA : key == TargetB ? numB : 0);
    }
    // Glows are cleared on the whole board before any is set, so blocks of the previous target do
    // not stay lit and the second target cannot wipe the glow of the first.
    for (int key = 1; key <= HexaBoard::kCells; ++key)
        if (UIGrid* g = HexaBoard::TryGetBlock(key)) g->SetGlow(false);
    const std::pair<int, int> targets[] = {{TargetA, numA}, {TargetB, numB}};
    for (auto [key, num] : targets) {
        if (key <= 0 || num <= 0) continue;
        keys_.clear();
        seen_.fill(false);
        seen_[static_cast<size_t>(key)] = true;
        CollectEqual(key, num, keys_, seen_);
        // Two connected equals are needed besides the dropped block. A 4 next to a lone 4 lights
        // nothing; if that 4 touches another 4, both glow.
        if (keys_.size() >= 2)
            for (int k : keys_)
                if (UIGrid* g = HexaBoard::TryGetBlock(k)) g->SetGlow(true);
    }
}

DropTargets::Drop DropTargets::TakeDrop(const BlockData& piece) {
    Drop d;
    if (TargetA <= 0) return d;
    d.keyA = TargetA;
    d.keyB = TargetB;
    if (piece.IsSingle) {
        if (Slot(TargetA)) d.point = Slot(TargetA)->Centre, d.accepted = true;
    } else if (Slot(TargetA) && Slot(TargetB)) {
        const Vector2 a = Slot(TargetA)->Centre, b = Slot(TargetB)->Centre;
        d.point = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
        d.accepted = true;
    }
    // The guide is asked only about a drop that fits, and before Clear sets both targets to 0.
    if (d.accepted && !HexaTutorial::GuideGate(TargetA, TargetB)) d.accepted = false;
    if (d.accepted) HexaTutorial::ClearGuides();
    Clear(&piece);
    return d;
}

void DropTargets::Clear(const BlockData* piece) {
    TargetA = 0;
    TargetB = 0;
    Refresh(piece);
}

}  // namespace game
