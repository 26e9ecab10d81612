#pragma once
// Analytics events ("UmengLog"), appended as JSON lines to "analytics.jsonl" in the data folder.
#include <fstream>

#include "core/Core.h"

namespace game {

class AnalyticsMgr : public MessageReceiver, public IManager {
  public:
    void InitMgr() override;

  private:
    void Append(const std::string& event, const std::string& label);
    std::ofstream file_;
    bool fileFailed_ = false;
};

}  // namespace game
