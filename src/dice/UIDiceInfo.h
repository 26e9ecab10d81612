/*
 * Declares a pooled agent that callers use only through three static tweens; each one takes an
 * instance, and the instance returns itself to the pool when its move ends.
 */
#pragma once
// A released piece animated back to the tray, into the bin or onto the board. Pooled.
#include <functional>
#include <memory>
#include <typeindex>

#include "core/IPoolable.h"
#include "core/Vector2.h"
#include "gui/Gui.h"

namespace game {

class UIDiceInfo final : public IPoolable {
  public:
    using Done = std::function<void()>;
    static void TweenBack(Vector2 from, Vector2 to, Done done, float startScale);
    static void TweenGarbage(Vector2 from, Vector2 to, Done done, float scale);
    static void TweenDesk(Vector2 from, Vector2 to, Done done);

    std::type_index GetPoolType() const override { return typeid(UIDiceInfo); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

  private:
    // The constructor is private, so callers cannot make an agent outside the pool.
    friend struct PoolAccess;
    UIDiceInfo() = default;
    static UIDiceInfo* Start(Vector2 from, float scale);
    void Finish();
    gui::GComponent* view() const { return com_.as<gui::GComponent>(); }
    float offsetB() const;

    gui::ObjectRef com_;
    // Owns the view while it is off the root; com_ refers to it in both states.
    std::unique_ptr<gui::GObject> parked_;
    Done done_;
    bool pooled_ = false;
};

}  // namespace game
