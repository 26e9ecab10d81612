#pragma once
// Vibration requests reach the host while the vibration switch ("OpenVibrator", default 1) is on.
#include "core/Core.h"

namespace game {

class VibratorMgr : public MessageReceiver, public IManager {
  public:
    // The game's two vibrations: a tick and a thump, both at this amplitude.
    static constexpr int kTickMs = 15;
    static constexpr int kThumpMs = 150;
    static constexpr int kAmplitude = 170;

    void InitMgr() override;
    bool Enabled() const { return enabled_; }

  private:
    bool enabled_ = true;
};

}  // namespace game
