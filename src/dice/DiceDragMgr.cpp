/*
 * Keeps one reusable drag object that is parked here while idle and a child of the GUI root while
 * dragged. StartDrag moves it to the root and __dragEnd hands the source data to a drop listener
 * before parking it again. Whether it has a parent is the drag state itself, so there is no
 * separate flag to keep in step.
 */
#include "dice/DiceDragMgr.h"

#include <climits>

#include "core/Core.h"
#include "dice/DiceBoard.h"
#include "dice/DiceInfo.h"

namespace game {

DiceDragMgr& DiceDragMgr::_Inst() {
    static DiceDragMgr inst;
    return inst;
}

DiceDragMgr::DiceDragMgr() {
    parked_ = gui::UIPackage::CreateObject("Game", "_DragCom");
    if (!parked_) return;
    parked_->SetName("DragDropAgent");
    parked_->SetTouchable(false);
    parked_->SetDraggable(true);
    parked_->SetSortingOrder(1 << 20);
    // A non-owning reference, which stays usable while ownership moves between parked_ and the
    // root.
    agent_ = parked_->ref();
    parked_->onDragEnd().Add([this] { __dragEnd(); });
}

Vector2 DiceDragMgr::Centre(gui::GObject* o) {
    if (!o) return {0, 0};
    const gui::Vec2 c = o->RootCenter();
    return {c.x, c.y};
}

Vector2 DiceDragMgr::_Pos() const {
    auto* a = agent();
    return Centre(a ? a->GetChild("_Blank") : nullptr);
}

Vector2 DiceDragMgr::_PosA() const {
    auto* a = agent();
    return Centre(a ? a->GetChild("_DiceA") : nullptr);
}

Vector2 DiceDragMgr::_PosB() const {
    auto* a = agent();
    return Centre(a ? a->GetChild("_DiceB") : nullptr);
}

void DiceDragMgr::SetScale(float s) {
    if (auto* a = agent()) a->TweenScale({s, s}, 0.2f);
}

void DiceDragMgr::SetValue(const DiceInfo& piece) {
    DiceBoard::ShowPiece(agent(), piece);
}

bool DiceDragMgr::dragging() const {
    gui::GObject* a = agent_.get();
    return a && a->parent();
}

void DiceDragMgr::StartDrag(std::any sourceData, int touchPointID) {
    if (dragging() || !parked_) return;
    _sourceData = std::move(sourceData);
    gui::GObject* a = gui::GRoot::inst().AddChild(std::move(parked_));
    // A scale tween from SetScale may still be running from the last drag and would overwrite the
    // reset to full size.
    gui::GTween::Kill(a);
    a->SetScale(1, 1);
    a->SetVisible(true);
    a->SetXY(gui::Stage::inst().touchPosition());
    a->StartDrag(touchPointID);
}

void DiceDragMgr::__dragEnd() {
    if (!dragging()) return;
    std::any data = std::move(_sourceData);
    _sourceData.reset();
    // The agent leaves the root after the drop was handled: the drop reads where its dice are.
    struct Park {
        // Runs on both ways out, after a listener or after the error message. The lookup through
        // agent_ covers an agent destroyed during the drop.
        DiceDragMgr* self;
        ~Park() {
            if (gui::GObject* a = self->agent_.get(); a && a->parent()) self->parked_ = a->RemoveFromParent();
        }
    } park{this};
    // Walks up from the touched object and stops at the nearest ancestor that listens for drops,
    // so one listener at most receives the piece.
    for (gui::GObject* o = gui::Stage::inst().touchTarget(); o; o = o->parent()) {
        if (!o->HasListeners(gui::EventType::Drop)) continue;
        gui::EventContext ctx(gui::EventType::Drop, o);
        ctx.SetSender(o);
        ctx.SetData(data);
        ctx.SetInput({gui::Stage::inst().touchPosition().x, gui::Stage::inst().touchPosition().y, 0});
        o->DispatchEvent(gui::EventType::Drop, ctx);
        return;
    }
    MsgSender::SendNil(MsgID::DiceDropError);
}

}  // namespace game
