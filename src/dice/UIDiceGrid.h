#pragma once
// One die on the board: its face, mark, cell and view ("_UIDice" of package "Game"). Pooled.
// The die is on the board exactly while its key is in DiceBoard; removal from the board always
// comes first, the animation and the return to the pool follow.
#include <memory>
#include <typeindex>

#include "core/IPoolable.h"
#include "core/TimerRecord.h"
#include "core/Vector2.h"
#include "dice/SuperDice.h"
#include "gui/Gui.h"

namespace game {

class UIDiceGrid final : public IPoolable {
  public:
    static UIDiceGrid* Take();
    void Recycle();

    // Face, mark and cell; the view (when the play screen is built) shows the face at the cell.
    void Setup(int key, int face, SUPER_DICE mark);
    void AttachTo(gui::GComponent* parent);
    // The view's centre on the root; the cell's point when the die has no view.
    Vector2 GlobalPoint() const;
    void SetHighlight(bool on);

    void Pulse(float delaySec);
    void MergeInto(gui::Vec2 position);
    void Upgrade();
    void Shatter();
    void Vanish();
    void Detonate();
    void FlyOff();
    // Shake, then FlyOff (revive clearing).
    void ShakeAndFlyOff();

    gui::GComponent* view() const { return com_.as<gui::GComponent>(); }

    int _ID = -1;
    SUPER_DICE _SUPER_TYPE = SUPER_DICE::NONE;
    int _X = 0, _Y = 0, _Key = -1;
    bool _Match = false;
    double _DropTime = 0;
    bool _RemoveKey = false;

    std::type_index GetPoolType() const override { return typeid(UIDiceGrid); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

    // Dice taken from the pool and not yet returned (debug counter).
    static int liveCount();

  private:
    friend struct PoolAccess;
    UIDiceGrid() = default;
    void EnsureView();
    void DrawFace();
    void ReportRemoval() const;
    void FlyTick();
    void StopFlyTimer();

    gui::ObjectRef com_;
    std::unique_ptr<gui::GObject> parked_;  // the view while the die is pooled
    bool pooled_ = false;
    int serial_ = 0;  // bumped at every reset: delayed calls of an earlier life do nothing

    // Fly-off state.
    float flySpeedY_ = 0;
    int flyDir_ = 1;
    int flyDelay_ = 0;
    bool flyRotated_ = false;
    TimerRecord* flyTimer_ = nullptr;
};

}  // namespace game
