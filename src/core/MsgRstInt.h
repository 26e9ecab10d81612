#pragma once
// An int answer; Done() is the usual "handled, nothing to report".
#include <cstdint>
#include <string>

#include "core/PooledResult.h"

namespace game {

class MsgRstInt final : public PooledResult<MsgRstInt> {
  public:
    static MsgRstInt* Get(int value);
    static MsgRstInt* Done() { return Get(1); }
    static MsgRstInt* Zero() { return Get(0); }

    int32_t AsInt() const override { return Value; }
    bool AsBool() const override { return Value == 1; }
    std::string AsString() const override;
    int64_t AsLong() const { return Value; }

    void ResetForPool() override { Value = 0; }
    // Int results are simply dropped by a full pool.
    void DisposeFromPool() override {}

    int Value = 0;

  private:
    friend struct PoolAccess;
    MsgRstInt() = default;
};

}  // namespace game
