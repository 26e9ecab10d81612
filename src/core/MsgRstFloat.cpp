/*
 * Makes pooled float results and converts them to integers and text without leaving the target
 * type's range.
 */
#include "core/MsgRstFloat.h"

#include <cmath>
#include <limits>

#include "core/ObjectPool.h"
#include "core/PayloadJson.h"

namespace game {
namespace {

template <class Int>
Int TruncateSaturated(float value) {
    // NaN fails both range comparisons below and would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    // Compared in double: the limits of int64 are not exactly representable as float.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    // The int64 maximum rounds up to 2^63 as a double, so >= is needed to stop 2^63 itself. For
    // int32, 3e9 gives 2147483647.
    if (truncated >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(truncated);
}

}  // namespace

MsgRstFloat* MsgRstFloat::Get(float value) {
    MsgRstFloat* result = ObjectPool::Take<MsgRstFloat>();
    result->Value = value;
    return result;
}

int32_t MsgRstFloat::AsInt() const {
    return TruncateSaturated<int32_t>(Value);
}

int64_t MsgRstFloat::AsLong() const {
    return TruncateSaturated<int64_t>(Value);
}

std::string MsgRstFloat::AsString() const {
    std::string text;
    PayloadJson::AppendFloat(text, Value);
    return text;
}

}  // namespace game
