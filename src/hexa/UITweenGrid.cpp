/*
 * Moves a block along a thrown arc with a repeating timer and gives itself back to the pool at the
 * end. Fall and Throw take an animator, attach the block and call Start, Fall after a delay. Every
 * ending goes through Finish, and the clean-up, the recycling of the block and the callback happen
 * in ResetForPool.
 */
#include "hexa/UITweenGrid.h"

#include "core/ObjectPool.h"
#include "gui/Gui.h"
#include "hexa/HexaSchedule.h"
#include "hexa/UIGrid.h"
#include "platform/Random.h"

namespace game {

void UITweenGrid::Attach(UIGrid* block, bool recycleBlock, Done done) {
    block_ = block;
    // Lets later steps notice that the block was recycled and may now be in use elsewhere.
    blockGen_ = block->Generation();
    recycleBlock_ = recycleBlock;
    done_ = std::move(done);
    _Update = false;
    rotationDone_ = false;
    hSpeed_ = 30;
    vSpeed_ = -200;
}

void UITweenGrid::Fall(UIGrid* block, float delaySec, bool recycleBlock, Done done) {
    auto* t = ObjectPool::Take<UITweenGrid>();
    t->Attach(block, recycleBlock, std::move(done));
    HexaSchedule::After(delaySec, [t] {
        if (t->pooled_) return;
        const int direction = platform::Random::Range(1, 100) % 2 ? -1 : 1;
        t->Start(direction, 30, -200);
    });
}

void UITweenGrid::Throw(UIGrid* block, int direction, bool recycleBlock, Done done) {
    auto* t = ObjectPool::Take<UITweenGrid>();
    t->Attach(block, recycleBlock, std::move(done));
    // The upward speed varies from -210 to about -150, so thrown blocks do not all rise equally
    // high.
    t->Start(direction, 40, -200.0f + static_cast<float>(platform::Random::Range(-10, 50)));
}

void UITweenGrid::Start(int direction, float hSpeed, float vSpeed) {
    direction_ = direction;
    hSpeed_ = hSpeed;
    vSpeed_ = vSpeed;
    gui::GButton* v = block_ && block_->Generation() == blockGen_ ? block_->_Grid() : nullptr;
    if (!v || !v->onStage() || HexaSchedule::Queued()) {
        // Nothing to watch fall: the block is gone from sight at once.
        Finish();
        return;
    }
    const float r = static_cast<float>(platform::Random::Range(15, 50));
    // The turn is five times a random 15 to 50, so it ends between 75 and 250 degrees to the side
    // of the throw.
    v->TweenRotate(static_cast<float>(direction_) * 5 * r, 1.0f).OnComplete([this](gui::GTweener&) {
        rotationDone_ = true;
    });
    _Update = true;
    timer_ = gui::Timers::inst().Add(0.016f, -1, [this] { Step(); });
}

void UITweenGrid::Step() {
    if (!_Update) return;
    gui::GButton* v = block_ && block_->Generation() == blockGen_ ? block_->_Grid() : nullptr;
    // Gravity adds 20 per tick. From -200 the first tick uses -180 and lifts the block 28.8 units;
    // after ten ticks the speed is 0 and the fall begins.
    vSpeed_ += 20;
    if (!v) {
        Finish();
        return;
    }
    v->SetXY(v->x() + 0.16f * hSpeed_ * static_cast<float>(direction_), v->y() + 0.16f * vSpeed_);
    const gui::Vec2 p = v->LocalToRoot({0, 0});
    // Normally ends 200 units below the screen with the turn complete. The limit of 2000 ends it
    // even if the turn never reports completion.
    if (p.y > gui::GRoot::inst().height() + 200 && rotationDone_)
        Finish();
    else if (p.y > gui::GRoot::inst().height() + 2000)
        Finish();
}

// The animator is back in the pool after this call, so callers return without touching its
// members.
void UITweenGrid::Finish() {
    ObjectPool::Recycle(this);
}

void UITweenGrid::ResetForPool() {
    if (timer_) gui::Timers::inst().Remove(timer_);
    timer_ = 0;
    _Update = false;
    // The callback and the block are moved to locals and the fields cleared first, so code run
    // from the recycling or the callback finds no leftover state. The callback comes last, when
    // the block has already been returned.
    Done done = std::move(done_);
    done_ = nullptr;
    UIGrid* block = block_;
    const bool recycle = recycleBlock_ && block && block->Generation() == blockGen_ && !block->pooled;
    block_ = nullptr;
    if (recycle) ObjectPool::Recycle(block);
    if (done) done();
}

}  // namespace game
