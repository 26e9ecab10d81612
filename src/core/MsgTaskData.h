#pragma once
// A task of the task list; the task manager owns it.
#include <string>

#include "core/PooledMessage.h"

namespace game {

struct TaskData;

class MsgTaskData final : public PooledMessage<MsgTaskData> {
  public:
    static MsgTaskData* Get(MsgID id, TaskData* task);
    void ResetForPool() override;
    void WritePayloadJson(std::string& out) const override;

    TaskData* _Value = nullptr;

  private:
    friend struct PoolAccess;
    MsgTaskData() = default;
};

}  // namespace game
