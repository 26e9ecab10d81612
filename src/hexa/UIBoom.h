#pragma once
// The flare of the merge reward: flies on a bend from the bomb meter to a block, trailing sparks.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/IPoolable.h"
#include "core/Vector2.h"
#include "gui/Gui.h"
#include "ui/window/UiRef.h"

namespace game {

class UIBoom final : public IPoolable {
  public:
    static constexpr int PathPoints = 60;
    static constexpr float SecondsPerPoint = 0.01f;
    static void Fly(Vector2 from, Vector2 to, std::function<void()> done);

    std::type_index GetPoolType() const override { return typeid(UIBoom); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool p) override { pooled_ = p; }

  private:
    friend struct PoolAccess;
    UIBoom() = default;
    bool EnsureView();

    UiRef<gui::GComponent> view_;
    UiRef<gui::GGraph> sparks_;
    std::shared_ptr<std::vector<Vector2>> path_ = std::make_shared<std::vector<Vector2>>();
    bool pooled_ = false;
};

}  // namespace game
