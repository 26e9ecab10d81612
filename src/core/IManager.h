#pragma once

namespace game {

// A manager owned by the application root; InitMgr runs once, after every manager of its wave exists.
class IManager {
  public:
    virtual ~IManager() = default;
    virtual void InitMgr() = 0;
};

}  // namespace game
