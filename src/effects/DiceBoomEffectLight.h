#pragma once
// The flash and spinning rays of a bomb going off (dice bomb, hexa bomb).
#include "core/Core.h"
#include "effects/PooledEffect.h"
#include "gui/scene/ObjectRef.h"

namespace gui {
class GComponent;
}  // namespace gui

namespace game {

class DiceBoomEffectLight final : public PooledEffect<DiceBoomEffectLight> {
  public:
    static constexpr float RaysSec = 1.8f;
    static constexpr float LifetimeSec = 2.3f;
    static constexpr float AssetScale = 60;

    // At a UI point.
    static DiceBoomEffectLight* Spawn(Vector2 point);

    ~DiceBoomEffectLight() override;
    void ResetForPool() override;
    void DisposeFromPool() override;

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
};

}  // namespace game
