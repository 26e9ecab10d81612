#pragma once
// The tutorial's pointing hand, the arrow over the target cells and the hint panel; the tool guides
// use the same hand and panel.
#include <functional>

#include "core/Vector2.h"

namespace gui {
class GObject;
}

namespace game {

class DiceGuideHints {
  public:
    static void ShowHand(Vector2 from, Vector2 to, bool restart);
    static void HideHand();
    static void RestartHand();
    static bool HandActive();
    // At DropPoint(a, b); a = -1 removes it.
    static void ShowArrow(int a, int b);
    // 1, 2, 3, 1001, 1002; -1 removes the panel. `area` is where it sits (its centre and width);
    // without one it sits over the score, clear of the board, the pause button and the gift.
    static void ShowHint(int code, const gui::GObject* area = nullptr);
    static int HintShown();
    // A piece was placed: the bin guide ends, a tool's hint goes.
    static void OnPlaced(bool tool);
    // The hints sit on the root above every window: while another window is over the play screen
    // they hide, and come back when it goes.
    static void SetCovered(bool covered);
    // Everything off the root (the play screen closes).
    static void DisposeAll();
    // Set by the play screen: ends the bin guide (its "_Guide" pages, BinGuide).
    static inline std::function<void()> EndBinGuide;
};

}  // namespace game
