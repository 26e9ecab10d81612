/*
 * Flies a block along a bent path while it grows and spins, then sends it back to where it started
 * and closes the window. Setup builds the path and starts the tweens, OnUpdate moves the block
 * once per frame, and the end of the rotation leads to OnSpinEnded, which waits and then hands the
 * position to a move tween. The delayed steps carry the show number they were started with, so
 * steps left from an earlier Setup do nothing.
 */
#include "economy/theme/BlockBuyWnd.h"

#include <cmath>

#include "data/Data.h"
#include "economy/EconomyParts.h"

namespace game {

using economy::Part;

bool BlockBuyWnd::OnOpen() {
    gui::GComponent* view = GetView();
    item_ = Part<gui::GObject>(view, "_Item");
    blank_ = Part<gui::GObject>(view, "_Blank");
    return WindowBase::OnOpen();
}

Vector2 BlockBuyWnd::itemPosition() const {
    gui::GObject* item = item_.get();
    return item ? Vector2{item->x(), item->y()} : Vector2{};
}

void BlockBuyWnd::Setup(int value, int set, Vector2 from) {
    const uint32_t show = ++show_;
    from_ = from;
    const Vector2 end{AppParam::offxy.x, AppParam::offxy.y - kRise};
    BezierPath::Points(from, BezierPath::Control(from, end, -10, kPathBend), end, kPathPoints, path_);
    index_ = 0;
    flying_ = true;
    if (gui::GObject* blank = blank_.get()) {
        gui::GTween::Kill(blank);
        blank->SetAlpha(0);
    }
    gui::GObject* item = item_.get();
    if (!item) return;
    gui::GTween::Kill(item);
    item->SetXY(from.x, from.y);
    item->SetScale(0.5f, 0.5f);
    item->SetRotation(0);
    ThemeData::SetMergeBlockButton(*item, value, set);
    item->TweenScale({1.5f, 1.5f}, kSpinSec).SetEase(gui::EaseType::CubicOut);
    item->TweenRotate(kSpinDegrees, kSpinSec).SetEase(gui::EaseType::CubicOut).OnComplete([this, show] {
        if (show == show_) OnSpinEnded();
    });
}

void BlockBuyWnd::OnUpdate(int elapsedMs) {
    gui::GObject* item = item_.get();
    // The step is one UI unit per elapsed millisecond, so a 16 ms frame moves at most 16 units. A
    // shorter remaining distance snaps to the target, which also keeps a distance of 0 out of the
    // division.
    if (!flying_ || !item || index_ >= static_cast<int>(path_.size())) return;
    const Vector2 target = path_[static_cast<size_t>(index_)];
    Vector2 pos{item->x(), item->y()};
    const float step = static_cast<float>(elapsedMs);
    const float dx = target.x - pos.x, dy = target.y - pos.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= step) {
        pos = target;
    } else {
        pos.x += dx / distance * step;
        pos.y += dy / distance * step;
    }
    item->SetXY(pos.x, pos.y);
    // At most one path point is passed per frame; what is left of the step is not carried on to
    // the next point.
    if (std::fabs(target.x - pos.x) <= kArriveUnits && std::fabs(target.y - pos.y) <= kArriveUnits) ++index_;
}

void BlockBuyWnd::OnSpinEnded() {
    const uint32_t show = show_;
    gui::GObject* blank = blank_.get();
    if (blank) blank->TweenFade(1, kStepSec);
    gui::GTween::DelayedCall(kStepSec * 2).SetTarget(GetView()).OnComplete([this, show] {
        if (show != show_) return;
        // Must be cleared before the move tween starts, or OnUpdate could keep pulling the block
        // towards the path while the tween takes it back.
        flying_ = false;
        gui::GObject* item = item_.get();
        if (!item) {
            Close();
            return;
        }
        // The light goes as the block returns, so the window's close leaves nothing to vanish at once.
        if (gui::GObject* light = blank_.get()) light->TweenFade(0, kStepSec);
        item->TweenScale({0.5f, 0.5f}, kStepSec);
        item->TweenMove({from_.x, from_.y}, kStepSec).OnComplete([this, show] {
            if (show == show_) Close();
        });
    });
}

}  // namespace game
