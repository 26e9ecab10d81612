/*
 * Leads the player through a scripted lesson whose position is a counter that each Step call
 * advances. RunStart decides from the stored run count whether the lesson runs; Step then lays out
 * blocks and guide cells, points the hand and shows hints, and past the fifth step it ends the
 * lesson and restarts the play screen. The counter, the guides and the hint panel are static, so
 * other code can ask about them without holding the object. The hand and the hint panel hang on
 * the GUI root, outside the view, so the destructor has to take them down itself.
 */
#include "hexa/HexaTutorial.h"

#include "core/MsgSender.h"
#include "core/ObjectPool.h"
#include "data/Localize.h"
#include "data/PlayerPrefsMgr.h"
#include "hexa/BlockGenerator.h"
#include "hexa/DropTargets.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaRunState.h"
#include "hexa/PieceTray.h"
#include "hexa/TouchInput.h"
#include "hexa/UIGrid.h"
#include "ui/widgets/HintPanel.h"

namespace game {
namespace {

// The hand's fingertip in its 120 x 150 art.
constexpr Vector2 kFingertip{38, 8};

// The hint panel's centre without a place kept for it: across the top bar.
constexpr float kTopHintY = 250;

// The panel outlasts a single lesson: it is made at the first hint, then only hidden and shown
// again.
UiRef<gui::GComponent>& ShownHintPanel() {
    static UiRef<gui::GComponent> panel;
    return panel;
}

}  // namespace

std::map<int, UIGrid*>& HexaTutorial::Guides() {
    static std::map<int, UIGrid*> guides;
    return guides;
}

HexaTutorial::HexaTutorial(gui::GComponent* view, PieceTray& tray, std::function<void()> restart)
    : view_(view), tray_(tray), restart_(std::move(restart)) {
    current_ = this;
    if (!view) return;
    touch_ = dynamic_cast<gui::GComponent*>(view->FindChild("_Touch"));
    hintArea_ = view->FindChild("_GuideHint");
    if (auto* bg = dynamic_cast<gui::GComponent*>(view->FindChild("_Background")))
        guideParent_ = dynamic_cast<gui::GComponent*>(bg->FindChild("_Guide"));
}

HexaTutorial::~HexaTutorial() {
    HideHand();
    ClearGuides();
    ShowHint(0);
    // A newer tutorial may have taken the place already, and it must stay reachable.
    if (current_ == this) current_ = nullptr;
}

void HexaTutorial::SetMode(int page) {
    if (gui::GComponent* v = view_.get())
        if (gui::Controller* c = v->FindController("_Mode")) c->SetSelectedIndex(page);
}

void HexaTutorial::SetTouchGuide(int page) {
    if (gui::GComponent* t = touch_.get())
        if (gui::Controller* c = t->FindController("_Guide")) c->SetSelectedIndex(page);
}

Vector2 HexaTutorial::TrayCentre() const {
    return tray_.Centre();
}

Vector2 HexaTutorial::KeyCentre(int key) {
    return DropTargets::SlotPosition(key, true);
}

void HexaTutorial::RunStart() {
    step_ = 0;
    const int guide = PlayerPrefsMgr::GetInt("HEXA_GUIDE", 0);
    BlockGenerator::TutorialActive = guide == 0;
    // Counted at the start, not the end, so a lesson left halfway isn't given again. A stored 1
    // becomes 2 here, which makes this the second run, with target 5.
    PlayerPrefsMgr::SetInt("HEXA_GUIDE", guide + 1);
    HexaRunState::RunCount = guide + 1;
    if (guide != 0) {
        SetMode(0);
    } else {
        SetMode(1);
        Step();
    }
    const int runs = HexaRunState::RunCount;
    auto sendTarget = [runs] {
        if (runs == 2)
            MsgSender::SendInt(MsgID::OpenHexaTarget, 5);
        else if (runs == 3)
            MsgSender::SendInt(MsgID::OpenHexaTarget, 8);
        else if (runs >= 4)
            MsgSender::SendInt(MsgID::OpenHexaTarget, -1);
    };
    if (runs >= 2) gui::Timers::inst().CallLater(0.5f, sendTarget, view_.get());
}

void HexaTutorial::Step() {
    if (!BlockGenerator::TutorialActive) return;
    ++step_;
    switch (step_) {
        case 1:
            HexaBoard::AddBlock(1, 11, BlockKind::NONE);
            HexaBoard::AddBlock(1, 12, BlockKind::NONE);
            HexaBoard::AddBlock(2, 18, BlockKind::NONE);
            // Guide 16 carries a 1, which with the two 1s laid out makes the three equal blocks
            // the hint speaks of.
            AddGuide(16, 1);
            SetTouchGuide(1);
            HandSlide(TrayCentre(), KeyCentre(16));
            ShowHint(1);
            break;
        case 2:
            if (gui::GComponent* t = touch_.get()) {
                t->SetSortingOrder(999);
                if (gui::GObject* q = t->FindChild("_Qipao")) {
                    MText(*q, "点击旋转");
                    FitBubble(q);
                }
            }
            SetTouchGuide(2);
            // Step 3 adds no guides of its own: it counts on these two.
            AddGuide(17, 2);
            AddGuide(22, 3);
            HandTap(TrayCentre());
            ShowHint(2);
            break;
        case 3: {
            SetTouchGuide(1);
            const Vector2 a = KeyCentre(22), b = KeyCentre(17);
            // The piece covers two cells and is aimed by its centre, so the hand ends midway
            // between them.
            HandSlide(TrayCentre(), {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
            ShowHint(1);
            break;
        }
        case 4: {
            ShowHint(0);
            HideHand();
            UiRef<gui::GComponent> view = view_;
            // The callback may come after the play screen is gone, so the view is tested before
            // this is used. step_ stays 4 until the next Step call, which is what AtDeleteStep
            // looks for.
            MsgSender::SendInt2Cb(MsgID::OpenHexaGood, 0, 0, [this, view] {
                if (view) DeleteStep();
            });
            break;
        }
        case 5:
            ShowHint(4);
            SetTouchGuide(1);
            AddGuide(12, 3);
            HandSlide(TrayCentre(), KeyCentre(12));
            break;
        default: {
            ShowHint(0);
            HideHand();
            // Cleared before the window opens: further Step calls now return at once, and restart_
            // finds the lesson over.
            BlockGenerator::TutorialActive = false;
            UiRef<gui::GComponent> view = view_;
            MsgSender::SendInt2Cb(MsgID::OpenHexaGood, 1, 1, [this, view] {
                if (!view) return;
                if (restart_) restart_();
                SetMode(0);
                SetTouchGuide(0);
            });
            break;
        }
    }
}

void HexaTutorial::DeleteStep() {
    ShowHint(3);
    SetMode(2);
    SetTouchGuide(0);
    gui::GComponent* v = view_.get();
    auto* del = v ? dynamic_cast<gui::GComponent*>(v->FindChild("_Delete")) : nullptr;
    if (!del) return;
    v->BringChildToFront(del);
    if (gui::Controller* c = del->FindController("_Guide")) c->SetSelectedIndex(1);
    if (gui::GObject* q = del->FindChild("_Qipao")) {
        MText(*q, "点击使用");
        FitBubble(q);
    }
    gui::GObject* st = del->FindChild("_St");
    const gui::Vec2 c = (st ? st : del)->RootCenter();
    HandTap({c.x, c.y});
}

void HexaTutorial::FitBubble(gui::GObject* bubble) {
    // The package's bubble (240) is the narrowest.
    constexpr float kPadding = 40, kMinWidth = 240, kMaxWidth = 460, kScreenMargin = 10;
    auto* b = dynamic_cast<gui::GComponent*>(bubble);
    auto* title = b ? dynamic_cast<gui::GTextField*>(b->GetChild("title")) : nullptr;
    gui::GObject* bg = b ? b->GetChild("bg") : nullptr;
    gui::GObject* tail = b ? b->GetChild("tail") : nullptr;
    if (!title || !bg || !tail || !b->parent()) return;
    // Read before the bubble is resized or moved, because the tail has to end up at this same
    // point.
    const float pointX = tail->LocalToRoot({tail->width() / 2, 0}).x;
    const float width = std::clamp(title->textWidth() + kPadding, kMinWidth, kMaxWidth);
    const float screen = gui::GRoot::inst().width();
    // Centred on the tail, then pushed onto the screen. Text 300 wide gives a bubble of 340; on a
    // 720 screen with the tail at 600, the wanted 430 is cut to 370, which leaves the margin of 10
    // at the right. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp doesn't allow.
    const float left = std::clamp(pointX - width / 2, kScreenMargin,
                                  std::max(kScreenMargin, screen - kScreenMargin - width));
    const gui::Vec2 at = b->parent()->RootToLocal({left, b->LocalToRoot({0, 0}).y});
    b->SetSize(width, b->height());
    b->SetX(at.x);
    bg->SetSize(width, bg->height());
    title->SetSize(width - 2 * title->x(), title->height());
    tail->SetX(pointX - left - tail->width() / 2);
}

void HexaTutorial::AddGuide(int key, int num) {
    // The first guide on a cell stays. Replacing it in the map would lose the old block, and
    // ClearGuides could no longer recycle it.
    if (Guides().count(key)) return;
    UIGrid* g = UIGrid::Take();
    g->SetKind(BlockKind::NONE);
    g->PlaceIn(key, num, guideParent_.get());
    Guides()[key] = g;
}

// Without guides every drop passes. Otherwise a key above 0 must be a guide cell, while 0 or less
// isn't tested. With guides on 17 and 22 alone, (22, 17) and (17, 0) pass and (22, 16) doesn't.
bool HexaTutorial::GuideGate(int keyA, int keyB) {
    auto& guides = Guides();
    if (guides.empty()) return true;
    if (keyA > 0 && !guides.count(keyA)) return false;
    if (keyB > 0 && !guides.count(keyB)) return false;
    return true;
}

void HexaTutorial::ClearGuides() {
    for (auto& [key, g] : Guides()) ObjectPool::Recycle(g);
    Guides().clear();
}

bool HexaTutorial::AtRotationStep() {
    return BlockGenerator::TutorialActive && step_ == 2;
}

bool HexaTutorial::AtDeleteStep() {
    return BlockGenerator::TutorialActive && step_ == 4;
}

// n from 1 to 5 picks a text; any other value hides the panel. It works without a tutorial object
// too, and the panel then takes the top place.
void HexaTutorial::ShowHint(int n) {
    UiRef<gui::GComponent>& panel = ShownHintPanel();
    if (n < 1 || n > 5) {
        if (gui::GComponent* p = panel.get()) p->SetVisible(false);
        return;
    }
    if (!panel) {
        auto made = gui::UIPackage::CreateObject("Game", "引导目标");
        auto* com = dynamic_cast<gui::GComponent*>(made.get());
        if (!com) return;
        com->SetTouchable(false);
        panel = static_cast<gui::GComponent*>(gui::GRoot::inst().AddChild(std::move(made)));
    }
    gui::GComponent* p = panel.get();
    gui::GRoot& root = gui::GRoot::inst();
    // The lesson's hints sit where the play screen keeps room for them (over the top rows, which the
    // lesson leaves empty, clear of the score); the bomb's hint stays over the top bar, off the board
    // it is dropped on.
    const gui::GObject* area = current_ && n != 5 ? current_->hintArea_.get() : nullptr;
    HintPanel::Place(*p, area, root.width(), {root.width() * 0.5f, kTopHintY});
    root.BringChildToFront(p);
    p->SetVisible(true);
    static const char* kText[] = {
        "", "合成3个相同方块获得新方块", "合成3个相同方块！获得高分！", "点击获得一组新方块",
        "", "移动到任意位置！"};
    static const char* kAction[] = {"", "拖动方块", "点击旋转", "点击使用", "", "拖动炸弹"};
    // Hint 4 has a page of its own with its line in title2, which is why its slots in both tables
    // are empty.
    if (gui::Controller* c = p->FindController("_Status")) c->SetSelectedIndex(n == 4 ? 1 : 0);
    if (n == 4) {
        if (gui::GObject* t2 = p->FindChild("title2")) MText(*t2, "很棒！继续合成相同方块");
        return;
    }
    MText(*p, kText[n]);
    if (gui::GObject* t1 = p->FindChild("title1")) MText(*t1, kAction[n]);
    HintPanel::FitAction(*p);
}

// HideHand clears dragHint_, so it comes first and the flag is set at the end. The motion itself
// starts in OnUpdate.
void HexaTutorial::HandSlide(Vector2 from, Vector2 to) {
    HideHand();
    from_ = from;
    to_ = to;
    auto made = gui::UIPackage::CreateObject("Game", "_Hand");
    auto* com = dynamic_cast<gui::GComponent*>(made.get());
    if (!com) return;
    com->SetTouchable(false);
    com->SetXY(from.x - kFingertip.x, from.y - kFingertip.y);
    hand_ = static_cast<gui::GComponent*>(gui::GRoot::inst().AddChild(std::move(made)));
    dragHint_ = true;
}

// Leaves dragHint_ false, so OnUpdate doesn't move this hand. The art is shifted to bring the
// fingertip onto the point: a tap at (360, 900) puts it at (322, 892).
void HexaTutorial::HandTap(Vector2 at) {
    HideHand();
    auto made = gui::UIPackage::CreateObject("Game", "_Hand");
    auto* com = dynamic_cast<gui::GComponent*>(made.get());
    if (!com) return;
    com->SetTouchable(false);
    com->SetXY(at.x - kFingertip.x, at.y - kFingertip.y);
    hand_ = static_cast<gui::GComponent*>(gui::GRoot::inst().AddChild(std::move(made)));
    if (gui::Transition* t = com->FindTransition("play3")) t->Play({}, -1, 0);
}

void HexaTutorial::HideHand() {
    dragHint_ = false;
    moving_ = false;
    if (gui::GComponent* h = hand_.get()) {
        if (gui::Transition* t = h->FindTransition("play3")) t->Stop(true, false);
        // The tween's callbacks hold this, so it is stopped before the hand goes.
        gui::GTween::Kill(h);
        if (h->parent()) h->parent()->RemoveChild(h);
    }
    hand_.Reset();
}

void HexaTutorial::HideHandStatic() {
    if (current_) current_->HideHand();
}

// Runs the slide in a loop: moving_ blocks a second tween, OnComplete clears it, and the next
// update starts over from from_. While a piece is dragged nothing starts.
void HexaTutorial::OnUpdate(int) {
    gui::GComponent* h = hand_.get();
    if (!h || !dragHint_ || moving_ || TouchInput::dragging) return;
    moving_ = true;
    h->SetVisible(true);
    h->SetXY(from_.x - kFingertip.x, from_.y - kFingertip.y);
    UiRef<gui::GComponent> ref = h;
    h->TweenMove({to_.x - kFingertip.x, to_.y - kFingertip.y}, 1.5f)
        .SetDelay(0.5f)
        .OnUpdate([this, ref](gui::GTweener&) {
            gui::GComponent* hh = ref.get();
            if (hh && TouchInput::dragging) {
                // A drag that begins in mid-slide ends the tween early, so moving_ is cleared here
                // and not left to OnComplete. The hand stays hidden until the drag is over and a
                // later update shows it again.
                gui::GTween::Kill(hh);
                hh->SetXY(from_.x - kFingertip.x, from_.y - kFingertip.y);
                hh->SetVisible(false);
                moving_ = false;
            }
        })
        .OnComplete([this, ref](gui::GTweener&) {
            if (ref) moving_ = false;
        });
}

}  // namespace game
