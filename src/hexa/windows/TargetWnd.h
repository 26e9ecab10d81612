#pragma once
// The goal card as a run starts: a number to merge up to, or (number <= 0) the best score to beat.
#include "hexa/windows/HexaWindow.h"

namespace game {

class TargetWnd : public HexaWindow {
  public:
    std::string WndName() const override { return "TargetWnd"; }
    bool OnOpen() override;
    void SetValue(int number);
};

// The same card when a goal was reached: the block flies from its cell onto the card, and closing
// the card restarts the run.
class TargetCompleteWnd : public HexaWindow {
  public:
    std::string WndName() const override { return "TargetWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void SetValue(int key);

  private:
    bool tappable_ = false;
};

}  // namespace game
