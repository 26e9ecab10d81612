#pragma once
// Coins and stars flying into a counter: answers PlayLoopBeizer and PlayBeizer with pooled Beizer
// icons, moves them every frame, and pulses the target, clinks and buzzes as each one arrives.
#include <vector>

#include "core/Core.h"

namespace game {

class Beizer;
class MsgCbVec2Img;

class FlyMgr : public MessageReceiver, public IManager, public ITickable {
  public:
    static constexpr int PlayBeizerIcons = 21;

    ~FlyMgr() override;
    void InitMgr() override;
    // Moves the icons by the engine's frame delta (whole milliseconds).
    void OnUpdate(int elapsedMs) override;
    // One frame of exactly elapsedMs.
    void Advance(int elapsedMs);

    const std::vector<Beizer*>& Flying() const { return icons_; }
    int LastCount() const { return lastCount_; }

  private:
    IMessageResult* OnPlayLoopBeizer(const MsgCbVec2Img& request);
    IMessageResult* OnPlayBeizer(const MsgCbVec2Img& request);
    static void Pulse(gui::GObject* img);

    std::vector<Beizer*> icons_;
    int lastCount_ = 0;
};

}  // namespace game
