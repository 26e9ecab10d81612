#pragma once
// The player's level and the experience collected inside it, on the "Exp" curve. A level without a
// record is the top level: experience still grows there, the level no longer does.
#include "core/Core.h"

namespace game {

class ExpMgr : public MessageReceiver, public IManager {
  public:
    static constexpr const char* kLevelKey = "ExpSys_CurLv";
    static constexpr const char* kExpKey = "ExpSys_CurExp";

    void InitMgr() override;

    int Level() const { return level_; }
    int Exp() const { return exp_; }
    // Experience / the current level's need; 0 at the top level.
    float Progress() const;

  private:
    // Adds n and climbs at most one level; a climb re-checks through the bus, so a large grant
    // climbs one level per nested handling.
    void UpLv(int n);

    int level_ = 1;
    int exp_ = 0;
};

}  // namespace game
