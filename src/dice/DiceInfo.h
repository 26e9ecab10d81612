#pragma once
// The piece the player places: one die or a joined pair with four rotations. Pooled.
#include <typeindex>

#include "core/IPoolable.h"
#include "dice/SuperDice.h"

namespace game {

class DiceInfo final : public IPoolable {
  public:
    static DiceInfo* Take();
    void Recycle();

    void Set(bool isSingle, int faceA, int faceB);
    void Rotate() { Rotation = (Rotation + 1) % 4; }

    // The first and second die of a placement: FaceA first for rotations 0 and 1, FaceB for 2 and 3.
    int FirstFace() const { return IsSingle || Rotation < 2 ? FaceA : FaceB; }
    int SecondFace() const { return IsSingle ? 0 : (Rotation < 2 ? FaceB : FaceA); }
    SUPER_DICE FirstMark() const { return IsSingle || Rotation < 2 ? _SuperID1 : _SuperID2; }
    SUPER_DICE SecondMark() const { return Rotation < 2 ? _SuperID2 : _SuperID1; }

    bool IsSingle = true;
    int FaceA = 0;
    int FaceB = 0;
    int Rotation = 0;
    bool _IsSuper = false;
    SUPER_DICE _SuperID1 = SUPER_DICE::NONE;
    SUPER_DICE _SuperID2 = SUPER_DICE::NONE;

    std::type_index GetPoolType() const override { return typeid(DiceInfo); }
    void ResetForPool() override;
    void DisposeFromPool() override {}
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

  private:
    friend struct PoolAccess;
    DiceInfo() = default;
    bool pooled_ = false;
};

}  // namespace game
