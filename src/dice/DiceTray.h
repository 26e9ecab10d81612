#pragma once
// The tray's input: dragging the piece out and tapping a pair to turn it; replacing the piece.
#include <memory>

#include "dice/DiceTrayView.h"

namespace game {

class DiceMainWindow;

class DiceTray {
  public:
    DiceTray(DiceMainWindow& window, gui::GComponent* rotate);
    DiceTrayView& view() { return view_; }
    void OnDragStart(gui::EventContext& ctx);
    void OnClick();
    // The current piece is dropped after clear-all and a new one falls in.
    void FreeShuffle();
    // A tool piece replaces the current one.
    void SetTool(int kind);
    // Shows the piece again after it flew back.
    void ShowAgain() { view_.Refresh(false); }

  private:
    void Replace(const char* sound, int toolKind);

    DiceMainWindow& window_;
    DiceTrayView view_;
    int serial_ = 0;
};

}  // namespace game
