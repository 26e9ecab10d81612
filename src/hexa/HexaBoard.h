#pragma once
// The 23-cell board and its rules: neighbours, placing a piece, the merge search and its chain,
// where a merge lands, the top number, and the mass removals (revive, restart, merge reward).
#include <array>
#include <functional>
#include <vector>

#include "hexa/BlockData.h"
#include "hexa/UIGrid.h"

namespace game {

class HexaBoard {
  public:
    static constexpr int kCells = 23;
    enum class Side { Edge, Occupied, Empty };

    static UIGrid* TryGetBlock(int key);
    // The key in one of the six directions (1 upper left, 2 upper right, 3 lower right, 4 lower
    // left, 5 left, 6 right), 0 at the edge.
    static int NeighbourKey(int direction, int key);
    static Side Neighbour(int direction, int key, UIGrid** block = nullptr);
    // Where a pair's second block lands when its first lands on `key` (no edge check).
    static int PairKey(int key, BlockRotation rotation);
    // The same as a direction, so edges are respected: 0 when the second cell does not exist.
    static int PairNeighbour(int key, BlockRotation rotation);

    static bool AddBlock(int num, int key, BlockKind kind);
    static UIGrid* RemoveBlock(int key, bool recycle);
    static void ClearAll();
    static void SortBlocks();
    static int Count();

    static bool PlacePiece(const BlockData& piece, int keyA, int keyB);
    static void CheckLoop();
    static void Delete();
    static void DeleteAll(std::function<void()> completion);
    static void DeleteMin(int num);

    static inline int ComboCount = 0;
    static inline int PlacedKeyA = 0;
    static inline int PlacedKeyB = 0;
    // Statistics for the benchmark: merges since the counter was last cleared.
    static inline long long MergesMade = 0;
    // A chain step is waiting (0.1 s after a placement or 0.5 s after a merge).
    static inline int ChainsPending = 0;

    // The bomb at `key`: its neighbours shake and are blown up 2.2 s later.
    static void Boom(int key);
    // Plays the block's explosion (when shown) and takes it off the board into the pool.
    static void Blast(UIGrid* block);

  private:
    static void MergeGroup(std::vector<UIGrid*>& group);
    static void Grow(UIGrid* from, std::vector<UIGrid*>& group);
    static int CountNextNumber(UIGrid* g);
};

}  // namespace game
