#pragma once
// Progress for a task type with a BigData value.
// Get takes the id first like every message, although the record lists its payload before it.
#include <string>

#include "core/BigData.h"
#include "core/PooledMessage.h"
#include "core/TaskType.h"

namespace game {

class MsgTaskTypeBig final : public PooledMessage<MsgTaskTypeBig> {
  public:
    static MsgTaskTypeBig* Get(MsgID id, TaskType type, BigData value);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    TaskType Type{};
    BigData Value;

  private:
    friend struct PoolAccess;
    MsgTaskTypeBig() = default;
};

}  // namespace game
