/*
 * Holds a bool answer and converts it on request to an integer, a bool or text.
 */
#pragma once
// A yes/no answer.
#include <cstdint>
#include <string>

#include "core/PooledResult.h"

namespace game {

class MsgRstBool final : public PooledResult<MsgRstBool> {
  public:
    static MsgRstBool* Get(bool value);

    int32_t AsInt() const override { return _Result ? 1 : 0; }
    bool AsBool() const override { return _Result; }
    std::string AsString() const override { return _Result ? "true" : "false"; }
    int64_t AsLong() const { return _Result ? 1 : 0; }

    // False is also the initial value, so a reset result reads like a new one: 0, false and
    // "false".
    void ResetForPool() override { _Result = false; }

    bool _Result = false;

  private:
    friend struct PoolAccess;
    MsgRstBool() = default;
};

}  // namespace game
