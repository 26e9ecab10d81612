#pragma once
// A fraction; the integer views truncate toward zero.
#include <cstdint>
#include <string>

#include "core/PooledResult.h"

namespace game {

class MsgRstFloat final : public PooledResult<MsgRstFloat> {
  public:
    static MsgRstFloat* Get(float value);
    static MsgRstFloat* One() { return Get(1.0f); }

    // NaN reads as 0 and values beyond the integer range saturate, instead of the undefined
    // float-to-int conversion.
    int32_t AsInt() const override;
    bool AsBool() const override { return Value == 1.0f; }
    std::string AsString() const override;
    int64_t AsLong() const;

    void ResetForPool() override { Value = 0; }

    float Value = 0;

  private:
    friend struct PoolAccess;
    MsgRstFloat() = default;
};

}  // namespace game
