#pragma once
// One numbered hexagon on the board (or flying off it). Pooled. Its view exists only while the play
// screen has set the board's root: the rules run the same without one (benchmarks, rule tests).
#include <cstdint>
#include <memory>
#include <typeindex>

#include "core/IPoolable.h"
#include "core/Vector2.h"
#include "gui/Gui.h"
#include "hexa/BlockKind.h"
#include "ui/window/UiRef.h"

namespace game {

class UIGrid final : public IPoolable {
  public:
    static UIGrid* Take();
    // The parent of every block on the board ("_Background/_Root" of the play screen).
    static inline UiRef<gui::GComponent> _Root;

    int CellKey = -1;
    int Num = 0;
    BlockKind _BLOCK_MODE = BlockKind::NONE;
    bool pooled = false;
    // Changes every time the block goes back to the pool: a delayed step that captured an older
    // value must leave the block alone (it may already be another block).
    uint32_t Generation() const { return generation_; }

    void Place(int key, int num);
    void PlaceFree(float x, float y, int num);
    void PlaceIn(int key, int num, gui::GComponent* parent);
    void Show();
    void Redraw();
    void SetKind(BlockKind kind);
    void Collect();
    void SetOrder(int index);
    void SetGlow(bool on);
    void MoveAndVanish(Vector2 target);
    // After a merge: one number up, scored, shown; a 119 clears itself a second later.
    void AddNum();
    void PlayTransition(const char* name);
    void StopTransition(const char* name);
    Vector2 Position() const;
    Vector2 Centre() const;
    gui::GButton* _Grid() const { return view_.get(); }

    std::type_index GetPoolType() const override { return typeid(UIGrid); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled; }
    void SetPooled(bool p) override { pooled = p; }

  private:
    friend struct PoolAccess;
    UIGrid() = default;
    gui::GButton* EnsureView();
    void AttachTo(gui::GComponent* parent, float x, float y);

    UiRef<gui::GButton> view_;
    std::unique_ptr<gui::GObject> parked_;
    uint32_t generation_ = 0;
};

}  // namespace game
