/*
 * Drops a copy of the current piece off the bottom of the screen, then calls back. Spawn sets up
 * the view and a repeating timer, Tick moves the dice under gravity, and End recycles the object.
 * The callback runs from the pool reset, so an early end without a view or timer manager still
 * reaches it.
 */
#include "dice/UIShuffle.h"

#include "core/ObjectPool.h"
#include "core/TimeMgr.h"
#include "dice/DiceBoard.h"
#include "dice/DiceGenerator.h"
#include "platform/Platform.h"

namespace game {

void UIShuffle::Spawn(Vector2 point, std::function<void()> callback) {
    UIShuffle* s = ObjectPool::Take<UIShuffle>();
    s->callback_ = std::move(callback);
    if (!s->com_.alive()) {
        s->parked_ = gui::UIPackage::CreateObject("Game", "_DragCom");
        if (s->parked_) {
            s->com_ = s->parked_->ref();
        }
    }
    auto* v = s->com_.as<gui::GComponent>();
    if (!v || !TimeMgr::Instance) return s->End();
    if (s->parked_) gui::GRoot::inst().AddChild(std::move(s->parked_));
    DiceBoard::ShowPiece(v, DiceGenerator::Current());
    // The layout is remembered because the generator's current piece may change while this copy is
    // still falling.
    s->single_ = DiceGenerator::Current().IsSingle;
    v->SetSortingOrder(1500);
    v->SetVisible(true);
    v->SetScale(0.84f, 0.84f);
    v->SetXY(point.x, point.y);
    s->speed_ = -150;
    gui::GObject* a = v->GetChild("_DiceA");
    gui::GObject* b = v->GetChild("_DiceB");
    if (a) a->SetRotation(0);
    if (b) b->SetRotation(0);
    if (s->single_) {
        if (a) a->TweenRotate(platform::Random::Range(30.0f, 40.0f), 1.0f);
    } else {
        if (a) a->TweenRotate(-platform::Random::Range(30.0f, 40.0f), 0.3f);
        if (b) b->TweenRotate(platform::Random::Range(30.0f, 40.0f), 0.3f);
    }
    s->delay_ = platform::Random::Range(1, 10);
    s->timer_ = TimeMgr::AddTimer([s](int, float) { s->Tick(); }, 16, -1);
}

void UIShuffle::Tick() {
    auto* v = com_.as<gui::GComponent>();
    if (!v) return End();
    // Speed starts at -150 and grows by 10 a tick, so the first tick lifts a die by 0.16 * 140 =
    // 22.4 units, and the fall begins after the fifteenth.
    speed_ += 10;
    gui::GObject* a = v->GetChild("_DiceA");
    gui::GObject* b = v->GetChild("_DiceB");
    const float height = gui::GRoot::inst().height();
    // A missing die counts as already below, so it cannot keep the timer running.
    auto below = [v, height](gui::GObject* o) { return !o || v->LocalToRoot(o->xy()).y > height; };
    if (single_) {
        if (a) a->SetXY(a->x() + 0.16f * 30, a->y() + 0.16f * speed_);
        if (below(a)) End();
        return;
    }
    const int before = delay_--;
    // Die A waits while die B moves from the first tick. With a delay of 4 it starts on the fourth
    // tick, at the shared speed of -110.
    if (before <= 1 && a) a->SetXY(a->x() - 0.16f * 30, a->y() + 0.16f * speed_);
    if (b) b->SetXY(b->x() + 0.16f * 30, b->y() + 0.16f * speed_);
    if (below(a) && below(b)) End();
}

void UIShuffle::End() {
    ObjectPool::Recycle(this);
}

void UIShuffle::ResetForPool() {
    if (timer_) timer_->Stop();
    timer_ = nullptr;
    // The callback is taken out here but called last, when the timer is stopped and the view
    // parked, so it may spawn another shuffle.
    std::function<void()> cb = std::move(callback_);
    callback_ = nullptr;
    if (auto* v = com_.as<gui::GComponent>()) {
        v->SetVisible(false);
        for (const char* name : {"_DiceA", "_DiceB"})
            if (auto* d = v->GetChild(name)) {
                gui::GTween::Kill(d);
                d->SetRotation(0);
            }
        // Back to the rest positions of the shown layout.
        if (auto* type = v->GetController("type")) type->ApplyGears();
        if (!parked_) parked_ = v->RemoveFromParent();
    }
    if (cb) cb();
}

void UIShuffle::DisposeFromPool() {
    if (parked_)
        parked_.reset();
    else if (gui::GObject* v = com_.get())
        v->Dispose();
}

}  // namespace game
