/*
 * Shows a looping hand gesture, an arrow and a text panel directly on the GUI root, with their
 * state in one shared struct. PlayHand and MoveHand call each other through animation callbacks,
 * and each callback carries the serial it was started with. Raising the serial ends the older loop
 * without having to find its callbacks. Object references are checked before use, since the root
 * owns the objects.
 */
#include "dice/DiceGuideHints.h"

#include <memory>

#include "data/Localize.h"
#include "dice/DiceBoard.h"
#include "dice/DiceRunState.h"
#include "gui/Gui.h"
#include "ui/widgets/HintPanel.h"

namespace game {
namespace {

// The panel without an area (the tool guides): over the score, between the pause button and the
// gift, its background ending above the board, whose dice the guide asks the player to look at.
constexpr float kTopHintY = 208;
constexpr float kTopHintWidth = 440;

struct Hints {
    gui::ObjectRef hand;
    Vector2 from, to;
    bool active = false;
    int handSerial = 0;
    gui::ObjectRef arrow;
    gui::ObjectRef panel;
    int hint = -1;
    bool covered = false;  // a window is over the play screen
};

Hints& H() {
    static Hints h;
    return h;
}

// Tweens and timers bound to the object are removed first, so none fires on it after disposal.
// Clearing the reference makes the next Show call create a new object.
void DisposeRef(gui::ObjectRef& ref) {
    if (gui::GObject* o = ref.get()) {
        gui::GTween::Kill(o);
        gui::Timers::inst().RemoveAll(o);
        o->Dispose();
    }
    ref = {};
}

void PlayHand(int serial);

void MoveHand(int serial) {
    auto* hand = H().hand.as<gui::GComponent>();
    if (!hand || serial != H().handSerial) return;
    hand->TweenMove({H().to.x, H().to.y}, 1.5f)
        .SetEase(gui::EaseType::QuadInOut)
        .OnComplete([serial](gui::GTweener&) {
            auto* h = H().hand.as<gui::GComponent>();
            if (!h || serial != H().handSerial) return;
            gui::Transition* t = h->GetTransition("play2");
            auto after = [serial] {
                auto* h2 = H().hand.as<gui::GComponent>();
                if (!h2 || serial != H().handSerial) return;
                h2->SetVisible(false);
                // The hand is passed as the timer's owner, which lets DisposeRef remove a waiting
                // repeat.
                if (H().active)
                    gui::Timers::inst().CallLater(
                        0.3f, [serial] { PlayHand(serial); }, h2);
            };
            if (t)
                t->Play(after);
            else
                after();
        });
}

void PlayHand(int serial) {
    auto* hand = H().hand.as<gui::GComponent>();
    if (!hand || serial != H().handSerial || !H().active) return;
    hand->SetXY(H().from.x, H().from.y);
    // The gesture keeps running while covered, but unseen.
    hand->SetVisible(!H().covered);
    hand->SetAlpha(1);
    if (gui::Transition* t = hand->GetTransition("play2"))
        t->Play([serial] { MoveHand(serial); });
    else
        MoveHand(serial);
}

}  // namespace

// With restart false and a living hand the object is kept and just gets a new path; otherwise it
// is built again.
void DiceGuideHints::ShowHand(Vector2 from, Vector2 to, bool restart) {
    Hints& h = H();
    if (restart || !h.hand.alive()) {
        DisposeRef(h.hand);
        gui::UIPackage::AddPackage("UI/UtilsPkg");
        std::unique_ptr<gui::GObject> view = gui::UIPackage::CreateObject("UtilsPkg", "Guide");
        if (!view) return;
        view->SetTouchable(false);
        // Order on the root: panel 1800, arrow 1900, hand 2000, and the dragged piece above them
        // at 1 << 20.
        view->SetSortingOrder(2000);
        h.hand = gui::GRoot::inst().AddChild(std::move(view))->ref();
    }
    h.from = from;
    h.to = to;
    h.active = true;
    PlayHand(++h.handSerial);
}

void DiceGuideHints::HideHand() {
    Hints& h = H();
    // The object and its end points stay, so the hand can be shown again. Clearing active and
    // raising the serial both stop the loop, even if a callback is already due.
    h.active = false;
    ++h.handSerial;
    if (gui::GObject* hand = h.hand.get()) {
        gui::GTween::Kill(hand);
        hand->SetVisible(false);
    }
}

void DiceGuideHints::RestartHand() {
    // Repeats the last path from its beginning, and makes the hand active again if HideHand had
    // stopped it.
    ShowHand(H().from, H().to, true);
}

bool DiceGuideHints::HandActive() {
    return H().active;
}

void DiceGuideHints::ShowArrow(int a, int b) {
    Hints& h = H();
    if (a < 0) {
        DisposeRef(h.arrow);
        return;
    }
    if (!h.arrow.alive()) {
        std::unique_ptr<gui::GObject> view = gui::UIPackage::CreateObject("Game", "_GuideJiantou");
        if (!view) return;
        view->SetTouchable(false);
        view->SetSortingOrder(1900);
        // An arrow created while a window covers the screen starts hidden, and SetCovered(false)
        // reveals it.
        view->SetVisible(!h.covered);
        h.arrow = gui::GRoot::inst().AddChild(std::move(view))->ref();
    }
    const Vector2 p = DiceBoard::DropPoint(a, b);
    h.arrow.get()->SetXY(p.x, p.y);
}

void DiceGuideHints::ShowHint(int code, const gui::GObject* area) {
    Hints& h = H();
    if (code < 0) {
        DisposeRef(h.panel);
        h.hint = -1;
        return;
    }
    const char* title = nullptr;
    const char* text = nullptr;
    switch (code) {
        case 1:
            title = "拖动骰子";
            text = "合成3个相同骰子！获得高分！";
            break;
        case 2:
            title = "点击旋转";
            text = "合成3个相同骰子获得新骰子";
            break;
        case 3:
            title = "拖动骰子";
            text = "合成3个相同骰子获得新骰子";
            break;
        case 1001:
            title = "拖动炸弹";
            text = "移动到任意位置！";
            break;
        case 1002:
            title = "拖动骰子";
            text = "移动到垃圾桶！";
            break;
        default:
            // An unknown code leaves the present panel and the remembered hint as they are.
            return;
    }
    if (!h.panel.alive()) {
        std::unique_ptr<gui::GObject> view = gui::UIPackage::CreateObject("Game", "引导目标");
        if (!view) return;
        view->SetTouchable(false);
        view->SetSortingOrder(1800);
        view->SetVisible(!h.covered);
        h.panel = gui::GRoot::inst().AddChild(std::move(view))->ref();
    }
    auto* panel = h.panel.as<gui::GComponent>();
    // The fixed width and point serve callers that pass no area. On a root 720 wide that point is
    // (360, 208).
    HintPanel::Place(*panel, area, kTopHintWidth, {gui::GRoot::inst().width() * 0.5f, kTopHintY});
    if (auto* status = panel->GetController("_Status")) status->SetSelectedIndex(0);
    if (auto* t1 = panel->GetChild("title1")) MText(*t1, title);
    if (auto* t2 = panel->GetChild("title2")) MText(*t2, text);
    MText(*panel, text);
    HintPanel::FitAction(*panel);
    h.hint = code;
}

int DiceGuideHints::HintShown() {
    return H().hint;
}

void DiceGuideHints::OnPlaced(bool tool) {
    if (DiceRunState::BinGuide && EndBinGuide) EndBinGuide();
    // The bomb hint stays through ordinary placements and goes when a tool is placed.
    if (tool && H().hint == 1001) ShowHint(-1);
}

void DiceGuideHints::SetCovered(bool covered) {
    Hints& h = H();
    // Repeated calls with the same state must not restart the hand's gesture.
    if (covered == h.covered) return;
    h.covered = covered;
    if (gui::GObject* o = h.panel.get()) o->SetVisible(!covered);
    if (gui::GObject* o = h.arrow.get()) o->SetVisible(!covered);
    // Uncovered, the hand starts its gesture again from the beginning.
    if (gui::GObject* o = h.hand.get(); o && covered) o->SetVisible(false);
    if (gui::GObject* o = h.hand.get(); o && !covered && h.active) {
        // The old tween is killed and the serial raised, so the interrupted gesture cannot run
        // beside the new one.
        gui::GTween::Kill(o);
        PlayHand(++h.handSerial);
    }
}

void DiceGuideHints::DisposeAll() {
    // Stops the loop before the objects go. The covered flag is left as it is, so hints created
    // later still follow it.
    HideHand();
    DisposeRef(H().hand);
    DisposeRef(H().arrow);
    DisposeRef(H().panel);
    H().hint = -1;
}

}  // namespace game
