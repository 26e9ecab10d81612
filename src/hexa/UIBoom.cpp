/*
 * Flies a pooled flare along a curve between two points and then runs a callback. Each instance
 * keeps its view and its path buffer between flights; Fly fills the path, shows the view and hands
 * both to the path tween. The instance is recycled before the callback runs.
 */
#include "hexa/UIBoom.h"

#include <cmath>

#include "core/AppParam.h"
#include "core/ObjectPool.h"
#include "ui/widgets/BezierPath.h"
#include "ui/widgets/PathTween.h"

namespace game {

bool UIBoom::EnsureView() {
    if (view_) return true;
    auto made = gui::UIPackage::CreateObject("Game", "_UIBoom");
    auto* com = dynamic_cast<gui::GComponent*>(made.get());
    if (!com) return false;
    com->SetTouchable(false);
    com->SetRenderLayer(AppParam::_CoinTopLayer);
    view_ = com;
    sparks_ = dynamic_cast<gui::GGraph*>(com->FindChild("sparks"));
    // The root takes ownership here; view_ and sparks_ merely refer to the object.
    gui::GRoot::inst().AddChild(std::move(made));
    return true;
}

void UIBoom::Fly(Vector2 a, Vector2 b, std::function<void()> done) {
    auto* boom = ObjectPool::Take<UIBoom>();
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    Vector2 control{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    // Pushes the midpoint 10 units along the line and 150 to its side: from (0, 0) to (300, 0) the
    // control point is (160, -150). Coinciding ends keep the plain midpoint, as dividing by their
    // length would fail.
    if (len > 0.00001f) {
        control.x += 10 * dx / len + 150 * dy / len;
        control.y += 10 * dy / len - 150 * dx / len;
    }
    BezierPath::Points(a, control, b, PathPoints, *boom->path_);
    // Without a view there is no flight, but the caller still gets its callback, at once.
    if (!boom->EnsureView()) {
        ObjectPool::Recycle(boom);
        if (done) done();
        return;
    }
    gui::GComponent* v = boom->view_.get();
    v->SetXY(a.x, a.y);
    v->SetVisible(true);
    gui::GRoot::inst().BringChildToFront(v);
    if (gui::GGraph* s = boom->sparks_.get()) s->SetVisible(true);
    PathTween::FlySigle(
        v, boom->path_, 0,
        [boom, done = std::move(done)] {
            ObjectPool::Recycle(boom);
            if (done) done();
        },
        SecondsPerPoint);
}

void UIBoom::ResetForPool() {
    if (gui::GComponent* v = view_.get()) {
        v->SetXY(5000, 5000);
        v->SetVisible(false);
    }
    if (gui::GGraph* s = sparks_.get()) s->SetVisible(false);
}

void UIBoom::DisposeFromPool() {
    // The owner returned by RemoveChild is dropped, which destroys the view.
    if (gui::GComponent* v = view_.get(); v && v->parent()) v->parent()->RemoveChild(v);
    view_.Reset();
}

}  // namespace game
