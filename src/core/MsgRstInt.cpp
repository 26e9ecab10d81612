/*
 * Makes pooled int results and gives them as decimal text, so -5 becomes "-5".
 */
#include "core/MsgRstInt.h"

#include "core/ObjectPool.h"

namespace game {

MsgRstInt* MsgRstInt::Get(int value) {
    MsgRstInt* result = ObjectPool::Take<MsgRstInt>();
    result->Value = value;
    return result;
}

std::string MsgRstInt::AsString() const {
    return std::to_string(Value);
}

}  // namespace game
