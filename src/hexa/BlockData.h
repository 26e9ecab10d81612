#pragma once
// The piece in the tray: one block or a joined pair, its numbers, its turn and its special kind.
#include <typeindex>

#include "core/IPoolable.h"
#include "hexa/BlockKind.h"

namespace game {

class BlockData final : public IPoolable {
  public:
    static BlockData* Take();

    bool pooled = false;
    bool IsSingle = true;
    int NumA = 0;
    int NumB = 0;
    BlockRotation Rotation = BlockRotation::NONE;
    BlockKind Kind = BlockKind::NONE;

    void Rotate();
    // Gives the piece a special kind now and then, never one that is already on the board and no
    // second star in a run that collected one.
    void RollKind();
    static bool NoBlockOfKind(BlockKind kind);
    // Which of the two blocks carries the piece's kind: 0 the first (or only), 1 the second.
    int KindHolder() const { return IsSingle || NumB < NumA ? 0 : 1; }
    BlockKind KindOf(int block) const { return block == KindHolder() ? Kind : BlockKind::NONE; }
    bool IsBomb() const { return IsSingle && NumA == kBombNum; }

    std::type_index GetPoolType() const override { return typeid(BlockData); }
    void ResetForPool() override;
    void DisposeFromPool() override {}
    bool IsPooled() const override { return pooled; }
    void SetPooled(bool p) override { pooled = p; }

  private:
    friend struct PoolAccess;
    BlockData() = default;
};

}  // namespace game
