#pragma once
// The flash and spinning rays of a bomb going off (dice bomb, hexa bomb).
#include <typeindex>

#include "core/Core.h"
#include "gui/scene/ObjectRef.h"

namespace gui {
class GComponent;
}  // namespace gui

namespace game {

class DiceBoomEffectLight final : public IPoolable {
  public:
    static constexpr float RaysSec = 1.8f;
    static constexpr float LifetimeSec = 2.3f;
    static constexpr float AssetScale = 60;

    // At a UI point.
    static DiceBoomEffectLight* Spawn(Vector2 point);

    ~DiceBoomEffectLight() override;
    std::type_index GetPoolType() const override { return typeid(DiceBoomEffectLight); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

    // Null when "Game" lacks the component.
    gui::GComponent* View() const;
    bool EffectActive() const;

  private:
    friend struct PoolAccess;
    // The view joins the root as soon as the instance exists, hidden until its first start.
    DiceBoomEffectLight();
    gui::GComponent* EnsureView();
    void SetEffectActive(bool active);

    gui::ObjectRef view_;
    bool pooled_ = false;
};

}  // namespace game
