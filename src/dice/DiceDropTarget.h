#pragma once
// Where a dragged piece would land: hover marks and merge preview while dragging, and the drop.
#include "core/Vector2.h"

namespace game {

class DiceMainWindow;

class DiceDropTarget {
  public:
    static constexpr int kBin = 10000;
    explicit DiceDropTarget(DiceMainWindow& window) : window_(window) {}

    // The first die's cell (b: the second's), kBin for the waste bin, -1 for nothing.
    int Target(int& b) const;
    static int CellUnder(Vector2 point);
    void OnUpdate();
    void OnDrop();
    void DiceDrop(int a, int b);
    // The dragged piece flies back to the tray.
    void FlyBack(float startScale, bool redeal);

  private:
    DiceMainWindow& window_;
    int lastA_ = -1, lastB_ = -1;
    bool wasDragging_ = false;
};

}  // namespace game
