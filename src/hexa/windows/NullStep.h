#pragma once
// The no-moves notice after a full board. It closes on a tap or by itself, then hands over to the
// run's continue offer or its end.
#include "hexa/windows/HexaWindow.h"

namespace game {

class NullStep : public HexaWindow {
  public:
    static constexpr float kAutoCloseSec = 1.3f;
    std::string WndName() const override { return "NullStep"; }
    bool OnOpen() override;
    bool OnClose() override;
    void SetValue(MsgCallback callback);

  private:
    MsgCallback callback_;
};

}  // namespace game
