#pragma once
// The boot scene's bridge component: installs the host implementation (the desktop host here) on
// the scene object "main", asks the host for the notch, the package name and the OS level, and
// makes sure the screen is set up within 0.1 s even when the host never answers.
#include "services/ISDKUtils.h"

namespace game {

class SDKUtils : public platform::Behaviour {
  public:
    // The installed host. Never null: before a bridge component exists (tools, unit tests) it is a
    // desktop host that belongs to no scene object.
    static ISDKUtils* inst;
    // The scene object the host and the ads component live on (null before the bridge exists).
    static inline platform::GameObject* mainObject = nullptr;

    // Seconds after creation at which the screen is set up without a notch answer.
    static constexpr float kInitScreenDelaySec = 0.1f;

    explicit SDKUtils(platform::GameObject& main);
    ~SDKUtils() override;

    void Update() override;

  private:
    ISDKUtils* host_ = nullptr;
    float sinceCreatedSec_ = 0;
    bool started_ = false;
    bool screenFallbackDone_ = false;
};

}  // namespace game
