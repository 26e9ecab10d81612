#pragma once
// Analytics messages to the analytics facade: events with a label ("UmengLog") and level start,
// finish and fail. Events are kept as JSON lines in "analytics.jsonl" in the data folder.
#include "core/Core.h"

namespace game {

class AnalyticsMgr : public MessageReceiver, public IManager {
  public:
    void InitMgr() override;
};

}  // namespace game
