/*
 * Runs one drag at a time with a single reusable icon object. StartDrag moves the agent from
 * parked_ to the root; when the finger lifts, the agent's DragEnd listener parks it again and
 * offers the data to the touch target and then its ancestors. A drag counts as running while the
 * agent has a parent.
 */
#include "gui/events/DragDropManager.h"

#include "gui/events/Stage.h"
#include "gui/scene/GRoot.h"
#include "gui/widgets/GLoader.h"

namespace gui {

DragDropManager& DragDropManager::inst() {
    static DragDropManager* m = new DragDropManager();
    return *m;
}

GLoader* DragDropManager::dragAgent() {
    if (!agent_.alive()) {
        // First use, or the root's children were cleared while the agent was on it.
        auto agent = std::make_unique<GLoader>();
        agent->SetName("DragDropAgent");
        // The drop target comes from Stage's hit test, which must find what lies under the icon,
        // not the icon.
        agent->SetTouchable(false);
        agent->SetDraggable(true);
        agent->SetSize(100, 100);
        agent->SetPivot(0.5f, 0.5f, true);
        agent->SetFill(LoaderFill::Scale);
        agent->SetSortingOrder(2147483647);
        agent->onDragEnd().Add([this](EventContext&) { OnDragEnd(); });
        agent_ = agent->ref();
        parked_ = std::move(agent);
    }
    return agent_.as<GLoader>();
}

bool DragDropManager::dragging() const {
    return agent_.alive() && agent_.get()->parent() != nullptr;
}

void DragDropManager::StartDrag(GObject* source, std::string_view icon, std::any sourceData, int touchId) {
    if (dragging()) return;
    GLoader* agent = dragAgent();
    sourceData_ = std::move(sourceData);
    source_ = source ? source->ref() : ObjectRef{};
    agent->SetURL(icon);
    agent->SetXY(Stage::inst().touchPosition());
    GRoot::inst().AddChild(std::move(parked_));
    agent->StartDrag(touchId);
}

void DragDropManager::Cancel() {
    if (dragging()) {
        GObject* agent = agent_.get();
        agent->StopDrag();
        // Kept, not destroyed: OnDragEnd gets here from a listener of the agent itself.
        parked_ = agent->RemoveFromParent();
    }
    sourceData_.reset();
    source_ = {};
}

void DragDropManager::OnDragEnd() {
    // Taken out first because Cancel resets sourceData_. Cancel comes before the Drop listener, so
    // that listener can start a new drag.
    std::any data = std::move(sourceData_);
    Cancel();
    for (GObject* o = Stage::inst().touchTarget(); o; o = o->parent()) {
        if (!o->HasListeners(EventType::Drop)) continue;
        EventContext ctx(EventType::Drop, o);
        ctx.SetSender(o);
        ctx.SetPassed(1);
        ctx.SetInput(InputInfo{Stage::inst().touchPosition().x, Stage::inst().touchPosition().y, 0});
        ctx.SetData(std::move(data));
        o->DispatchEvent(EventType::Drop, ctx);
        return;
    }
    if (onMissed_) onMissed_();
}

}  // namespace gui
