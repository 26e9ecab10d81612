#pragma once
// The 5 x 5 board: cell key -> die (only occupied cells), the cell views of "_Desk" with their
// "status" (hover) and "guide" (tutorial) controllers, and the dice parent "_Blank".
#include <array>
#include <functional>

#include "core/Vector2.h"
#include "dice/SuperDice.h"
#include "gui/Gui.h"

namespace game {

class UIDiceGrid;
class DiceInfo;

class DiceBoard {
  public:
    static bool IsEmpty(int key);
    static bool AreEmpty(int a, int b) { return IsEmpty(a) && IsEmpty(b); }
    static bool TryGet(int key, UIDiceGrid*& die);
    static UIDiceGrid* Get(int key);
    static bool Contains(int key) { return Get(key) != nullptr; }
    static void Add(int key, UIDiceGrid* die);
    static void Remove(int key);
    static int Count();
    // Every die in key order (X outer, Y inner). The callback may remove the die it is given.
    static void ForEach(const std::function<void(UIDiceGrid&)>& visit);
    // Empties the map (the dice are not recycled).
    static void ClearMap();

    // The placement entry point: puts one die on a cell, scores it, starts tools and merges.
    static void Insert(int key, int face, SUPER_DICE mark, bool runMerge);
    // Puts the current piece on cellA (first die) and cellB (second die, -1 for a single).
    static void Place(int cellA, int cellB);

    static void AttachAll();
    static void BindCells(gui::GComponent* desk);
    static void UnbindCells();
    static gui::GComponent* Parent();
    static bool HasViews() { return Parent() != nullptr; }
    static gui::Vec2 CellPos(int key);
    static Vector2 CellPoint(int key);
    static Vector2 DropPoint(int a, int b);
    static void ShowPiece(gui::GComponent* view, const DiceInfo& piece);

    static void ClearHover();
    static void SetHover(int a, int b);

    static void ClearGuide();
    static void SetGuideCells(int a, int b);
    static bool IsDropAllowed(int a, int b);

  private:
    static std::array<UIDiceGrid*, DiceCell::kCount>& Map();
};

}  // namespace game
