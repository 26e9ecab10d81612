#pragma once
// An engine component: lives on a GameObject and is called by the frame loop.

namespace platform {

class Behaviour {
  public:
    virtual ~Behaviour() = default;
    virtual void Update() {}  // once per frame, in the order added
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
};

}  // namespace platform
