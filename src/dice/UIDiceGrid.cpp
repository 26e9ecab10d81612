/*
 * Carries a die from the pool through its life on the board and back. Setup gives it a cell, face
 * and mark, AttachTo places its view, and one of the removal methods takes it off the board, plays
 * its effect and recycles it. Effects end later than the board change, so delayed callbacks
 * compare a captured serial_ with the current one, which each pool reset raises. Merging,
 * upgrading, shattering and vanishing also report the mark; the fly-off does not.
 */
#include "dice/UIDiceGrid.h"

#include "core/Core.h"
#include "core/TimeMgr.h"
#include "data/ThemeData.h"
#include "dice/DiceBlast.h"
#include "dice/DiceBoard.h"
#include "dice/DiceHistory.h"
#include "dice/DiceRunState.h"
#include "effects/Effects.h"
#include "platform/Platform.h"

namespace game {
namespace {

int& LiveDice() {
    static int live = 0;
    return live;
}

// Each moving tick shifts the die sideways by 0.16 * 30 = 4.8 units, while gravity adds 20 to the
// vertical speed.
constexpr float kFlySpeedX = 30;
constexpr float kFlySpeedY0 = -200;
constexpr float kFlyGravity = 20;
constexpr float kFlyStep = 0.16f;

}  // namespace

int UIDiceGrid::liveCount() {
    return LiveDice();
}

UIDiceGrid* UIDiceGrid::Take() {
    UIDiceGrid* die = ObjectPool::Take<UIDiceGrid>();
    die->_RemoveKey = false;
    ++LiveDice();
    return die;
}

void UIDiceGrid::Recycle() {
    // A second call on a pooled die returns here, so the live count drops once per Take.
    if (pooled_) return;
    --LiveDice();
    ObjectPool::Recycle(this);
}

// The view is created once and kept across pool trips. Until the play screen has views the die
// works without one, and parked_ owns a new view until AttachTo hands it to a parent.
void UIDiceGrid::EnsureView() {
    if (com_.alive() || !DiceBoard::HasViews()) return;
    parked_ = gui::UIPackage::CreateObject("Game", "_UIDice");
    if (parked_) com_ = parked_->ref();
}

void UIDiceGrid::DrawFace() {
    auto* view = com_.as<gui::GComponent>();
    if (!view) return;
    if (auto* icon = view->GetChild("icon")) ThemeData::SetDiceIcon(*icon, _ID);
}

// Splits the key into its cell, so key 203 gives column 2 and row 3. The view may come from an
// earlier life or face, so running tweens are killed before alpha, scale and rotation are put
// back. The board entry is not touched here.
void UIDiceGrid::Setup(int key, int face, SUPER_DICE mark) {
    _ID = face;
    _X = key / 100;
    _Y = key % 100;
    _Key = key;
    _DropTime = platform::Time::frameTime();
    _Match = false;
    _SUPER_TYPE = mark;
    EnsureView();
    if (auto* view = com_.as<gui::GComponent>()) {
        gui::GTween::Kill(view);
        view->SetAlpha(1);
        view->SetVisible(true);
        view->SetScale(1, 1);
        view->SetRotation(0);
        view->SetXY(DiceBoard::CellPos(key));
        if (auto* mask = view->GetChild("_Mask")) mask->SetVisible(false);
        if (auto* daily = view->GetChild("_Daily")) daily->SetVisible(mark == SUPER_DICE::DAILY);
        DrawFace();
    }
}

void UIDiceGrid::AttachTo(gui::GComponent* parent) {
    gui::GObject* view = com_.get();
    if (!parent || !view) return;
    // A parked view has no parent yet and moves in from parked_; a view under another parent is
    // moved over; one already in place just comes to the front.
    if (parked_) {
        parent->AddChild(std::move(parked_));
    } else if (view->parent() != parent) {
        auto owned = view->RemoveFromParent();
        if (owned) parent->AddChild(std::move(owned));
    } else {
        parent->BringChildToFront(view);
    }
}

Vector2 UIDiceGrid::GlobalPoint() const {
    if (gui::GObject* view = com_.get(); view && view->parent()) {
        const gui::Vec2 c = view->RootCenter();
        return {c.x, c.y};
    }
    return DiceBoard::CellPoint(_Key);
}

void UIDiceGrid::SetHighlight(bool on) {
    auto* view = com_.as<gui::GComponent>();
    if (!view) return;
    gui::GObject* mask = view->GetChild("_Mask");
    if (!mask) return;
    mask->SetVisible(on);
    if (on)
        if (auto* maskCom = dynamic_cast<gui::GComponent*>(mask))
            if (auto* t = maskCom->GetTransition("t0")) t->Play();
}

void UIDiceGrid::Pulse(float delaySec) {
    auto* view = com_.as<gui::GComponent>();
    const int serial = serial_;
    auto pulse = [this, serial] {
        if (serial != serial_ || pooled_) return;
        if (auto* v = com_.as<gui::GComponent>())
            if (auto* t = v->GetTransition("tran")) t->Play();
        MsgSender::SendInt2(MsgID::SetVibrator, 15, 170);
    };
    // Without a view the delay is ignored and the pulse runs at once, so the vibration message
    // still goes out.
    if (delaySec <= 0 || !view)
        pulse();
    else
        gui::Timers::inst().CallLater(delaySec, pulse, view);
}

void UIDiceGrid::ReportRemoval() const {
    MsgSender::SendInt2Vec2(MsgID::DiceRefreshSuper, static_cast<int>(_SUPER_TYPE), _Key, GlobalPoint());
}

void UIDiceGrid::MergeInto(gui::Vec2 position) {
    // The entry is removed only if it still points to this die, since another die may already hold
    // the key.
    if (DiceBoard::Get(_Key) == this) DiceBoard::Remove(_Key);
    // The report reads the mark, key and position, so it must precede Recycle, whose reset clears
    // them.
    ReportRemoval();
    gui::GObject* view = com_.get();
    if (!view) {
        Recycle();
        return;
    }
    view->TweenFade(0, 0.5f);
    const int serial = serial_;
    view->TweenMove(position, 0.5f).OnComplete([this, serial](gui::GTweener&) {
        if (serial == serial_) Recycle();
    });
}

// Face 6 becomes 7 in the same cell, while face 7 leaves the board with the victory effect. The
// old mark is reported first because Setup then clears it to NONE.
void UIDiceGrid::Upgrade() {
    ReportRemoval();
    if (_ID > 6) {
        DiceRunState::Flare(*this);
        DiceRunState::VictoryFx();
        if (DiceBoard::Get(_Key) == this) DiceBoard::Remove(_Key);
        Recycle();
        return;
    }
    if (com_.alive()) UIStar::Spawn(GlobalPoint());
    Setup(_Key, _ID + 1, SUPER_DICE::NONE);
}

void UIDiceGrid::Shatter() {
    if (DiceBoard::Get(_Key) == this) DiceBoard::Remove(_Key);
    ReportRemoval();
    MsgSender::SendInt2(MsgID::SetVibrator, 150, 170);
    auto* view = com_.as<gui::GComponent>();
    gui::Transition* shake = view ? view->GetTransition("shake") : nullptr;
    // Faces above 7 are tool pieces and go back to the pool with no shake or flare.
    if (_ID > 7) {
        Recycle();
        DiceHistory::Save();
        return;
    }
    if (!shake) {
        if (view) DiceRunState::Flare(*this);
        Recycle();
        DiceHistory::Save();
        return;
    }
    const int serial = serial_;
    shake->Play([this, serial] {
        if (serial != serial_) return;
        // The flare is given the die itself, so it comes before Recycle resets its face and key.
        DiceRunState::Flare(*this);
        Recycle();
    });
    // The board changed now: the record follows at once, not after the shake.
    DiceHistory::Save();
}

// Removes the die at once, without the shake of Shatter. The flare needs a live view and a face of
// at most 7.
void UIDiceGrid::Vanish() {
    if (DiceBoard::Get(_Key) == this) DiceBoard::Remove(_Key);
    ReportRemoval();
    if (_ID <= 7 && com_.alive()) DiceRunState::Flare(*this);
    Recycle();
    DiceHistory::Save();
}

void UIDiceGrid::Detonate() {
    MsgSender::PlayClipSound("骰子-宝石合成炸");
    // The point is taken while the die is still in place, before the blast changes the board.
    const Vector2 point = GlobalPoint();
    const int key = _Key;
    // The blast takes this die's own entry off the board; the die stays out of the pool until the
    // fireworks, so its view can hide meanwhile.
    if (DiceBoard::Get(key) == this) DiceBoard::Remove(key);
    DiceBlast::Blast3x3(key);
    if (gui::GObject* view = com_.get()) view->SetVisible(false);
    if (DiceBoard::HasViews()) DiceBoomEffectLight::Spawn(point);
    const int serial = serial_;
    gui::Timers::inst().CallLater(1.8f, [this, serial] {
        if (serial != serial_) return;
        DiceRunState::VictoryFx();
        Recycle();
    });
}

void UIDiceGrid::ShakeAndFlyOff() {
    auto* view = com_.as<gui::GComponent>();
    gui::Transition* shake = view ? view->GetTransition("shake") : nullptr;
    // The cell is freed before the shake starts, so the board does not wait for the animation.
    if (DiceBoard::Get(_Key) == this) DiceBoard::Remove(_Key);
    if (!shake) {
        FlyOff();
        return;
    }
    const int serial = serial_;
    shake->Play([this, serial] {
        if (serial != serial_) return;
        AttachTo(DiceBoard::Parent());
        FlyOff();
    });
}

void UIDiceGrid::FlyOff() {
    if (DiceBoard::Get(_Key) == this) DiceBoard::Remove(_Key);
    gui::GObject* view = com_.get();
    // The flight needs a parent to convert the position and a timer to move the view; lacking
    // either, the die is pooled at once.
    if (!view || !view->parent() || !TimeMgr::Instance) {
        Recycle();
        return;
    }
    // Fly in root coordinates, above the board.
    const gui::Vec2 at = view->LocalToRoot({0, 0});
    if (auto owned = view->RemoveFromParent()) gui::GRoot::inst().AddChild(std::move(owned));
    view->SetXY(at);
    view->SetSortingOrder(1000);
    flySpeedY_ = kFlySpeedY0;
    flyRotated_ = false;
    flyDir_ = platform::Random::Range(1, 100) % 2 == 1 ? -1 : 1;
    const int serial = serial_;
    const float b = static_cast<float>(platform::Random::Range(15, 50));
    // The spin turns 5 * b degrees in the flight direction: b = 20 gives 100 degrees over two
    // seconds.
    view->TweenRotate(view->rotation() + flyDir_ * 5 * b, 2.0f).OnComplete([this, serial](gui::GTweener&) {
        if (serial == serial_) flyRotated_ = true;
    });
    flyDelay_ = platform::Random::Range(1, 15);
    StopFlyTimer();
    flyTimer_ = TimeMgr::AddTimer(
        [this, serial](int, float) {
            if (serial == serial_) FlyTick();
        },
        16, -1);
}

void UIDiceGrid::FlyTick() {
    const int before = flyDelay_--;
    // The delay staggers dice that fly off together. A delay of 5 skips four ticks and moves on
    // the fifth; a delay of 1 moves on the first.
    if (before >= 2) return;
    gui::GObject* view = com_.get();
    if (!view) {
        StopFlyTimer();
        Recycle();
        return;
    }
    // The first moving tick raises the speed from -200 to -180 and lifts the die by 28.8 units.
    // After ten such ticks the speed is 0, and then the die falls.
    flySpeedY_ += kFlyGravity;
    view->SetXY(view->x() + kFlyStep * kFlySpeedX * flyDir_, view->y() + kFlyStep * flySpeedY_);
    const gui::GRoot& root = gui::GRoot::inst();
    // Only the right and bottom edges are tested: a die flying left ends by falling below the
    // screen. It must also have finished its spin.
    if ((view->x() > root.width() || view->y() > root.height()) && flyRotated_) {
        StopFlyTimer();
        Recycle();
    }
}

void UIDiceGrid::StopFlyTimer() {
    if (flyTimer_) flyTimer_->Stop();
    flyTimer_ = nullptr;
}

void UIDiceGrid::ResetForPool() {
    StopFlyTimer();
    // Raising the serial makes callbacks captured in the life now ending do nothing, even if the
    // die is soon taken again.
    ++serial_;
    if (gui::GObject* view = com_.get()) {
        gui::GTween::Kill(view);
        if (auto* c = com_.as<gui::GComponent>())
            if (auto* mask = c->GetChild("_Mask")) mask->SetVisible(false);
        view->SetVisible(false);
        view->SetRotation(0);
        view->SetAlpha(1);
        view->SetSortingOrder(0);
        // The pooled die keeps its view, away from any screen.
        if (!parked_) parked_ = view->RemoveFromParent();
    }
    _Match = false;
    _X = _Y = 0;
    _DropTime = 0;
    _ID = -1;
    _Key = -1;
    _SUPER_TYPE = SUPER_DICE::NONE;
    _RemoveKey = true;
}

void UIDiceGrid::DisposeFromPool() {
    StopFlyTimer();
    // A parked view is owned here and freed directly; one still attached to a parent is disposed
    // through its reference.
    if (parked_)
        parked_.reset();
    else if (gui::GObject* view = com_.get())
        view->Dispose();
}

}  // namespace game
