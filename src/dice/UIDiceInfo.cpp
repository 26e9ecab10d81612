#include "dice/UIDiceInfo.h"

#include "core/ObjectPool.h"
#include "dice/DiceBoard.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceRunState.h"

namespace game {

UIDiceInfo* UIDiceInfo::Start(Vector2 from, float scale) {
    UIDiceInfo* info = ObjectPool::Take<UIDiceInfo>();
    if (!info->com_.alive()) {
        info->parked_ = gui::UIPackage::CreateObject("Game", "_DragCom");
        if (info->parked_) info->com_ = info->parked_->ref();
    }
    if (info->parked_) gui::GRoot::inst().AddChild(std::move(info->parked_));
    if (gui::GComponent* v = info->view()) {
        v->SetSortingOrder(1500);
        v->SetVisible(true);
        v->SetXY(from.x, from.y);
        v->SetScale(scale, scale);
        // The drawing uses the generator's current piece, so a caller must release or replace that
        // piece only after the tween has started, as the bin does in its callback.
        DiceBoard::ShowPiece(v, DiceGenerator::Current());
    }
    return info;
}

float UIDiceInfo::offsetB() const {
    // How far the piece's centre sits above its lower die: nothing for the agent, whose centre is
    // the drag point.
    return 0;
}

void UIDiceInfo::TweenBack(Vector2 from, Vector2 to, Done done, float startScale) {
    UIDiceInfo* info = Start(from, startScale);
    info->done_ = std::move(done);
    gui::GComponent* v = info->view();
    if (!v) return info->Finish();
    const float target = DiceGenerator::Current().IsSingle ? 1.0f : DiceRunState::PairScale;
    // The move ends after 0.1 s and Finish pools the agent, whose reset kills this longer scale
    // tween.
    v->TweenScale({target, target}, 0.3f);
    v->TweenMove({to.x, to.y - target * info->offsetB()}, 0.1f).OnComplete([info](gui::GTweener&) {
        info->Finish();
    });
}

void UIDiceInfo::TweenGarbage(Vector2 from, Vector2 to, Done done, float scale) {
    UIDiceInfo* info = Start(from, scale);
    info->done_ = std::move(done);
    gui::GComponent* v = info->view();
    if (!v) return info->Finish();
    // The piece shrinks to 0.4 of its starting scale, so 0.5 ends at 0.2 as it reaches the bin.
    v->TweenScale({scale * 0.4f, scale * 0.4f}, 0.1f);
    v->TweenMove({to.x, to.y}, 0.1f).OnComplete([info](gui::GTweener&) { info->Finish(); });
}

void UIDiceInfo::TweenDesk(Vector2 from, Vector2 to, Done done) {
    UIDiceInfo* info = Start(from, 1);
    info->done_ = std::move(done);
    gui::GComponent* v = info->view();
    if (!v) return info->Finish();
    v->TweenMove({to.x, to.y - info->offsetB()}, 0.05f).OnComplete([info](gui::GTweener&) {
        info->Finish();
    });
}

void UIDiceInfo::Finish() {
    // The callback is moved out first because the pool reset clears done_, and it runs last so
    // that it may start another tween with this same agent.
    Done done = std::move(done_);
    done_ = nullptr;
    ObjectPool::Recycle(this);
    if (done) done();
}

void UIDiceInfo::ResetForPool() {
    if (gui::GObject* v = com_.get()) {
        gui::GTween::Kill(v);
        v->SetVisible(false);
        if (!parked_) parked_ = v->RemoveFromParent();
    }
    done_ = nullptr;
}

void UIDiceInfo::DisposeFromPool() {
    if (parked_)
        parked_.reset();
    else if (gui::GObject* v = com_.get())
        v->Dispose();
}

}  // namespace game
