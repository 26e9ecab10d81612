/*
 * Declares a pooled, self-running effect: Spawn is the one entry for callers, and the object
 * recycles itself once its dice have left the screen.
 */
#pragma once
// The falling piece shown when the current piece is replaced (clear-all, a tool given). Pooled.
#include <functional>
#include <memory>
#include <typeindex>

#include "core/IPoolable.h"
#include "core/TimerRecord.h"
#include "core/Vector2.h"
#include "gui/Gui.h"

namespace game {

class UIShuffle final : public IPoolable {
  public:
    static void Spawn(Vector2 point, std::function<void()> callback);

    std::type_index GetPoolType() const override { return typeid(UIShuffle); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

  private:
    friend struct PoolAccess;
    UIShuffle() = default;
    void Tick();
    void End();

    gui::ObjectRef com_;
    std::unique_ptr<gui::GObject> parked_;
    float speed_ = 0;
    // Ticks before the first die of a pair starts to move; a single die ignores it.
    int delay_ = 0;
    bool single_ = true;
    // Called from ResetForPool, so it runs however the effect ends.
    std::function<void()> callback_;
    TimerRecord* timer_ = nullptr;
    bool pooled_ = false;
};

}  // namespace game
