#pragma once
// Loads the shared UI package (window cover, flying icons, tips) and seeds the random generator.
#include "core/Core.h"

namespace game {

class UtilsPkgMgr : public IManager {
  public:
    void InitMgr() override;
};

}  // namespace game
