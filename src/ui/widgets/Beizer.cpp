/*
 * Flies one pooled icon along a list of curve samples. Create fills in the flight and samples the
 * path, then the owner calls Advance once a frame: it counts the delay down, launches the view,
 * moves the icon towards the sample at index_, and after the last one runs the callback and
 * returns true.
 */
#include "ui/widgets/Beizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gui/Gui.h"
#include "ui/widgets/BezierPath.h"

namespace game {
namespace {

constexpr float kParkedAt = -5000;

float SquaredDistance(Vector2 a, Vector2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return dx * dx + dy * dy;
}

}  // namespace

Beizer* Beizer::Create(Vector2 start, Vector2 end, MsgCallback callback, float delayMs, float bend,
                       gui::GObject* img, float scale, std::string_view url) {
    Beizer* b = ObjectPool::Take<Beizer>();
    b->_URL.assign(url);
    b->callback_ = std::move(callback);
    b->delayMs_ = delayMs;
    b->_Img = img ? img->ref() : gui::ObjectRef();
    b->_Scale = scale;
    b->index_ = 0;
    b->pos_ = start;
    // The control point sits 10 units back from the midpoint towards the start and is pushed
    // sideways by bend: for (0, 0) to (100, 0) with bend 50 it is (40, -50).
    BezierPath::Points(start, BezierPath::Control(start, end, -10, bend), end, PathPoints, b->points_);
    b->hasPath_ = true;
    return b;
}

void Beizer::Launch() {
    gui::GRoot& root = gui::GRoot::inst();
    if (!_Go) {
        std::unique_ptr<gui::GObject> view = gui::UIPackage::CreateObject("UtilsPkg", "iconfly_Nolight");
        if (view) {
            view->SetTouchable(false);
            view->SetRenderLayer(AppParam::_CoinTopLayer);
            _Go = root.AddChild(std::move(view))->ref();
        }
    }
    gui::GObject* go = _Go.get();
    if (go == nullptr) return;  // the package logged it; the flight still runs to its callback
    if (auto* comp = go->As<gui::GComponent>()) {
        if (gui::GObject* icon = comp->GetChild("icon")) {
            static const std::string kCoinUrl = gui::UIPackage::GetItemURL("UtilsPkg", "_Coin");
            icon->SetIcon(_URL.empty() ? kCoinUrl : _URL);
        }
    }
    go->SetVisible(true);
    root.BringChildToFront(go);
    // The first sample lies at t = 1/10, so the icon appears there, not at the start passed to
    // Create.
    if (!points_.empty()) pos_ = points_.front();
    go->SetXY(pos_.x, pos_.y);
    SetViewScale(_Scale);
}

void Beizer::SetViewScale(float s) {
    if (gui::GObject* go = _Go.get()) go->SetScale(s, s);
}

bool Beizer::Advance(int elapsedMs) {
    if (delayMs_ >= 0) {
        delayMs_ -= static_cast<float>(elapsedMs);
        // A negative delayMs_ means started, so a delay of 0 still waits for the first frame with
        // time in it, and Launch runs once per flight.
        if (delayMs_ < 0) Launch();
    }
    if (delayMs_ >= 0) return false;

    if (!hasPath_) return true;
    if (index_ >= static_cast<int>(points_.size())) {
        // Moved out first: the callback may start another flight that takes this very icon later.
        MsgCallback done = std::move(callback_);
        callback_ = nullptr;
        hasPath_ = false;
        if (done) done();
        return true;
    }

    const Vector2 target = points_[static_cast<size_t>(index_)];
    const float step = Speed * static_cast<float>(elapsedMs);
    const float remaining = SquaredDistance(pos_, target);
    // Snapping to a sample within reach prevents overshoot and a division by zero. The rest of the
    // step is dropped, so at most one sample is passed per frame: at 16 ms a step is 14.4 units.
    if (remaining == 0 || remaining <= step * step) {
        pos_ = target;
    } else {
        const float length = std::sqrt(remaining);
        pos_.x += (target.x - pos_.x) / length * step;
        pos_.y += (target.y - pos_.y) / length * step;
    }
    if (gui::GObject* go = _Go.get()) go->SetXY(pos_.x, pos_.y);

    // An icon that starts enlarged shrinks to normal size over its last stretch.
    const float d = std::sqrt(SquaredDistance(pos_, points_.back()));
    // With _Scale 3 the shrinking begins 300 units out: at 250 the scale is 2.5, from 100 inwards
    // it stays 1.
    if (d < _Scale * 100) SetViewScale(std::max(d * 0.01f, 1.0f));

    if (SquaredDistance(pos_, target) < 1e-10f) ++index_;
    return false;
}

void Beizer::ResetForPool() {
    index_ = 0;
    hasPath_ = false;
    points_.clear();
    callback_ = nullptr;
    _Img = gui::ObjectRef();
    _Scale = 1;
    delayMs_ = 0;
    SetViewScale(1);
    if (gui::GObject* go = _Go.get()) go->SetXY(kParkedAt, kParkedAt);
}

void Beizer::DisposeFromPool() {
    if (gui::GObject* go = _Go.get()) go->Dispose();
    _Go = gui::ObjectRef();
}

}  // namespace game
