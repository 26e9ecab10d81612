#pragma once
// The row or column rocket of the dice board: two rockets race apart from the die through smoke.
#include "core/Core.h"
#include "effects/PooledEffect.h"
#include "gui/scene/ObjectRef.h"

namespace gui {
class GComponent;
}  // namespace gui

namespace game {

class RocketEffect final : public PooledEffect<RocketEffect> {
  public:
    static constexpr float LifetimeSec = 4;
    static constexpr float SoundDelaySec = 0.9f;
    static constexpr float AssetScale = 60;

    // At a UI point; along the row when horizontal, else along the column.
    static RocketEffect* Spawn(Vector2 point, bool horizontal);

    ~RocketEffect() override;
    void ResetForPool() override;
    void DisposeFromPool() override;

    // Null before the first start, or when "Falling" lacks the component.
    gui::GComponent* View() const;

  private:
    friend struct PoolAccess;
    RocketEffect() = default;
    gui::GComponent* EnsureView();

    gui::ObjectRef view_;
};

}  // namespace game
