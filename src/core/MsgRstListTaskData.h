#pragma once
// The task list as an answer. Readers use _Result; the scalar views have no meaning for a list,
// so they log an error and answer 0 / false / "".
#include <cstdint>
#include <string>
#include <vector>

#include "core/PooledResult.h"

namespace game {

struct TaskData;

class MsgRstListTaskData final : public PooledResult<MsgRstListTaskData> {
  public:
    static MsgRstListTaskData* Get(const std::vector<TaskData*>& value);

    int32_t AsInt() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    int64_t AsLong() const;

    void ResetForPool() override { _Result.clear(); }

    // The tasks stay owned by the task manager.
    std::vector<TaskData*> _Result;

  private:
    friend struct PoolAccess;
    MsgRstListTaskData() = default;
};

}  // namespace game
