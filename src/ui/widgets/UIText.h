#pragma once
// The rising "+n" of a score: pops in, drifts up, fades and returns itself to the pool.
#include <typeindex>

#include "core/Core.h"
#include "gui/scene/ObjectRef.h"

namespace gui {
class GObject;
}  // namespace gui

namespace game {

class UIText : public IPoolable {
  public:
    // Shows "+n" rising from (x, y) in UI root coordinates; onDone runs when it has faded.
    static UIText* Create(float x, float y, int n, MsgCallback onDone = {});

    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

    // Null before the first show, or when the package lacks the component.
    gui::GObject* View() const { return view_.get(); }

  protected:
    UIText() = default;
    virtual const char* ComponentName() const = 0;

  private:
    void Show(float x, float y, int n);
    void Finish();

    gui::ObjectRef view_;
    MsgCallback callback_;
    bool pooled_ = false;
};

}  // namespace game
