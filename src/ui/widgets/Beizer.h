#pragma once
// One flying icon of a coin (or star) flight: waits its start delay, then follows a sampled curve
// into the target. Pooled; its view is made on first use and kept for the next flight.
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/Core.h"
#include "gui/scene/ObjectRef.h"

namespace gui {
class GObject;
}  // namespace gui

namespace game {

class Beizer final : public IPoolable {
  public:
    // Units per millisecond, shared by every icon.
    static constexpr float Speed = 0.9f;
    static constexpr int PathPoints = 10;

    // A pooled icon set up to fly start -> end (UI root coordinates) along the curve bent by `bend`,
    // starting after delayMs; `img` pulses on arrival, `url` is the icon (empty: the default coin).
    static Beizer* Create(Vector2 start, Vector2 end, MsgCallback callback, float delayMs, float bend,
                          gui::GObject* img, float scale, std::string_view url);

    // One frame of elapsedMs; true once the flight is over (the callback has run).
    bool Advance(int elapsedMs);

    std::type_index GetPoolType() const override { return typeid(Beizer); }
    void ResetForPool() override;
    void DisposeFromPool() override;
    bool IsPooled() const override { return pooled_; }
    void SetPooled(bool pooled) override { pooled_ = pooled; }

    // The icon's view (null before its start, or when the package lacks the component).
    gui::GObject* View() const { return _Go.get(); }
    gui::GObject* Img() const { return _Img.get(); }
    bool Started() const { return delayMs_ < 0; }
    Vector2 Position() const { return pos_; }
    int Index() const { return index_; }
    const std::vector<Vector2>& Path() const { return points_; }

  private:
    friend struct PoolAccess;
    Beizer() = default;
    void Launch();
    void SetViewScale(float s);

    // The path keeps its capacity when dropped, so a warm icon flies again without allocating.
    std::vector<Vector2> points_;
    bool hasPath_ = false;
    gui::ObjectRef _Go;
    MsgCallback callback_;
    bool pooled_ = false;
    int index_ = 0;
    float delayMs_ = 0;
    gui::ObjectRef _Img;
    float _Scale = 1;
    std::string _URL;
    // Where the icon is; mirrored into the view, and kept even without one so the flight still ends.
    Vector2 pos_;
};

}  // namespace game
