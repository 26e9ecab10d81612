/*
 * Takes a bool result from the pool and sets its answer.
 */
#include "core/MsgRstBool.h"

#include "core/ObjectPool.h"

namespace game {

MsgRstBool* MsgRstBool::Get(bool value) {
    MsgRstBool* result = ObjectPool::Take<MsgRstBool>();
    result->_Result = value;
    return result;
}

}  // namespace game
