/*
 * Takes a text result from the pool and copies the given characters in.
 */
#include "core/MsgRstStr.h"

#include "core/ObjectPool.h"

namespace game {

MsgRstStr* MsgRstStr::Get(std::string_view value) {
    MsgRstStr* result = ObjectPool::Take<MsgRstStr>();
    result->_Result.assign(value);
    return result;
}

}  // namespace game
