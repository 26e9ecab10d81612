#pragma once
// Progress for a task type: IsAdd adds Value, otherwise Value replaces the progress.
// Get takes the id first like every message, although the record lists Type and Value before it.
#include <string>

#include "core/PooledMessage.h"
#include "core/TaskType.h"

namespace game {

class MsgTaskType final : public PooledMessage<MsgTaskType> {
  public:
    static MsgTaskType* Get(MsgID id, TaskType type, int value, bool isAdd);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    TaskType Type{};
    int Value = 0;
    bool IsAdd = false;

  private:
    friend struct PoolAccess;
    MsgTaskType() = default;
};

}  // namespace game
