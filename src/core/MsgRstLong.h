/*
 * Holds a 64-bit answer and offers narrower views of it.
 */
#pragma once
// A 64-bit answer (scores); AsInt keeps the low 32 bits.
#include <cstdint>
#include <string>

#include "core/PooledResult.h"

namespace game {

class MsgRstLong final : public PooledResult<MsgRstLong> {
  public:
    static MsgRstLong* Get(int64_t value);

    // 4294967301 is 2^32 + 5 and reads as 5.
    int32_t AsInt() const override { return static_cast<int32_t>(static_cast<uint32_t>(Value)); }
    // Tests all 64 bits, so 4294967296 is true although AsInt gives 0 for it.
    bool AsBool() const override { return Value != 0; }
    std::string AsString() const override;
    int64_t AsLong() const { return Value; }

    void ResetForPool() override { Value = 0; }

    int64_t Value = 0;

  private:
    friend struct PoolAccess;
    MsgRstLong() = default;
};

}  // namespace game
