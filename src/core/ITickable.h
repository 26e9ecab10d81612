#pragma once

namespace game {

// Ticked by the application root once per frame; elapsedMs is a whole multiple of 16.
class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void OnUpdate(int elapsedMs) = 0;
};

}  // namespace game
