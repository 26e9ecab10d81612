#pragma once
// A short show for a bought merge block: the block spins up from where it was bought to above the
// screen's centre, the screen lights behind it, then it shrinks back to its place and the window
// closes.
#include <vector>

#include "core/Core.h"
#include "ui/Ui.h"

namespace game {

class BlockBuyWnd : public WindowBase {
  public:
    static constexpr int kPathPoints = 10;
    static constexpr float kPathBend = 150;
    static constexpr float kRise = 100;  // the path ends this far above the screen's centre
    static constexpr float kSpinSec = 1;
    static constexpr float kSpinDegrees = 1800;
    static constexpr float kStepSec = 0.5f;
    static constexpr float kArriveUnits = 2;

    std::string PkgName() const override { return "Game"; }
    std::string WndName() const override { return "BlockBuyWnd"; }
    bool HasBlankArea() override { return false; }

    bool OnOpen() override;
    void OnUpdate(int elapsedMs) override;

    // Starts the show of merge block `value` of set `set` (negative: the player's set) from (x, y)
    // in UI coordinates.
    void Setup(int value, int set, Vector2 from);

    const std::vector<Vector2>& path() const { return path_; }
    int pathIndex() const { return index_; }
    Vector2 itemPosition() const;

  private:
    void OnSpinEnded();

    UiRef<gui::GObject> item_;
    UiRef<gui::GObject> blank_;
    std::vector<Vector2> path_;
    int index_ = 0;
    Vector2 from_;
    bool flying_ = false;
    uint32_t show_ = 0;  // which Setup the pending steps belong to
};

}  // namespace game
