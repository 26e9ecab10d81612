/*
 * Holds a text answer; the numeric and bool views are constants.
 */
#pragma once
// A text answer; it has no numeric meaning.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/PooledResult.h"

namespace game {

class MsgRstStr final : public PooledResult<MsgRstStr> {
  public:
    static MsgRstStr* Get(std::string_view value);

    int32_t AsInt() const override { return 0; }
    // The text is not parsed, so even "true" or "1" reads as false.
    bool AsBool() const override { return false; }
    // Returns a copy, which stays valid after the result is reset.
    std::string AsString() const override { return _Result; }
    int64_t AsLong() const { return 0; }

    void ResetForPool() override { _Result.clear(); }

    std::string _Result;

  private:
    friend struct PoolAccess;
    MsgRstStr() = default;
};

}  // namespace game
