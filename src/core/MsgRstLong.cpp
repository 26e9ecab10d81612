/*
 * Makes pooled 64-bit results; the text form keeps the full value, unlike AsInt.
 */
#include "core/MsgRstLong.h"

#include "core/ObjectPool.h"

namespace game {

MsgRstLong* MsgRstLong::Get(int64_t value) {
    MsgRstLong* result = ObjectPool::Take<MsgRstLong>();
    result->Value = value;
    return result;
}

std::string MsgRstLong::AsString() const {
    return std::to_string(Value);
}

}  // namespace game
