/*
 * Takes placement pieces from the object pool and returns them; Set starts a piece at rotation 0
 * without marks, while ResetForPool also clears the super flag.
 */
#include "dice/DiceInfo.h"

#include "core/ObjectPool.h"

namespace game {

DiceInfo* DiceInfo::Take() {
    return ObjectPool::Take<DiceInfo>();
}

void DiceInfo::Recycle() {
    ObjectPool::Recycle(this);
}

void DiceInfo::Set(bool isSingle, int faceA, int faceB) {
    IsSingle = isSingle;
    FaceA = faceA;
    FaceB = faceB;
    Rotation = 0;
    _SuperID1 = SUPER_DICE::NONE;
    _SuperID2 = SUPER_DICE::NONE;
}

void DiceInfo::ResetForPool() {
    IsSingle = true;
    Rotation = 0;
    FaceA = 0;
    FaceB = 0;
    _IsSuper = false;
}

}  // namespace game
