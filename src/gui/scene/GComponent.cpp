/*
 * Holds an owned, ordered list of children that serves both painting and touch: drawing walks it
 * from first to last, hit testing from last to first. Insertions and moves go through
 * InsertIndexFor, which keeps children with a positive sorting order after the unsorted ones, and
 * so on top. Drawing hands transform, alpha, greying and layer down the tree, and a size change
 * shifts or stretches the direct children by their relation flags. Lookups by name come as a
 * silent Find and a Get that logs a miss.
 */
#include "gui/scene/GComponent.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

#include "gui/anim/Controller.h"
#include "gui/anim/Transition.h"
#include "gui/render/Renderer.h"
#include "gui/scene/GRoot.h"
#include "platform/Log.h"

namespace gui {

GComponent::GComponent() = default;

GComponent::~GComponent() {
    // Transitions and gears address children: stop them before the children go.
    for (auto& t : transitions_) t->Stop(false, false);
    transitions_.clear();
    controllers_.clear();
    children_.clear();
}

// The child must not be in the list while this runs, or its own entry would shift the result;
// callers insert it afterwards.
int GComponent::InsertIndexFor(const GObject* child, int wanted) const {
    const int n = numChildren();
    if (child->sortingOrder_ == 0) {
        // Above every unsorted child up to `wanted`, below the children that have a sorting order.
        int firstSorted = n;
        for (int i = 0; i < n; ++i) {
            if (children_[i]->sortingOrder_ > 0) {
                firstSorted = i;
                break;
            }
        }
        // With orders 0, 0, 5 and wanted 9, firstSorted is 2, so the child lands at index 2, just
        // below the sorted one.
        return std::clamp(wanted, 0, firstSorted);
    }
    // Equal orders count as passed, so the newcomer goes above its equals: order 5 among 0, 0, 5,
    // 8 gets index 3.
    int i = 0;
    while (i < n && children_[i]->sortingOrder_ <= child->sortingOrder_) ++i;
    return i;
}

GObject* GComponent::AddChild(std::unique_ptr<GObject> child) {
    return AddChildAt(std::move(child), numChildren());
}

GObject* GComponent::AddChildAt(std::unique_ptr<GObject> child, int index) {
    if (!child) return nullptr;
    if (child->parent_) {
        platform::Log::Error("UI: AddChild of an object that already has a parent");
        return nullptr;
    }
    GObject* raw = child.get();
    raw->parent_ = this;
    const int at = InsertIndexFor(raw, index);
    children_.insert(children_.begin() + at, std::move(child));
    return raw;
}

std::unique_ptr<GObject> GComponent::RemoveChild(GObject* child) {
    const int i = GetChildIndex(child);
    if (i < 0) return nullptr;
    return RemoveChildAt(i);
}

// Ownership passes to the caller; discarding the result destroys the child.
std::unique_ptr<GObject> GComponent::RemoveChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    std::unique_ptr<GObject> out = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    out->parent_ = nullptr;
    return out;
}

// The returned owners are discarded, so the children are destroyed, topmost first.
void GComponent::RemoveChildren() {
    while (!children_.empty()) RemoveChildAt(numChildren() - 1);
}

GObject* GComponent::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

int GComponent::GetChildIndex(const GObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return -1;
}

void GComponent::SetChildIndex(GObject* child, int index) {
    const int from = GetChildIndex(child);
    if (from < 0) return;
    std::unique_ptr<GObject> owned = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. The
    // parent link stays untouched throughout.
    const int at = InsertIndexFor(child, index);
    children_.insert(children_.begin() + at, std::move(owned));
}

// Expects the child's new sorting order to be stored already, because InsertIndexFor reads it. A
// child whose order goes back to 0 ends up on top of the unsorted ones.
void GComponent::ChildSortingChanged(GObject* child) {
    SetChildIndex(child, numChildren());
}

// With duplicate names the first in list order wins, which is the one painted lowest.
GObject* GComponent::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

void GComponent::LogMissing(std::string_view what, std::string_view name) const {
    // Once per (component, name): a window asking every frame must not flood the log.
    static std::set<std::string> reported;
    // Built from names, not addresses, so components sharing a name also share one report.
    std::string key = this->name() + "|" + std::string(what) + "|" + std::string(name);
    if (!reported.insert(key).second) return;
    platform::Log::Warn("UI: component '" + this->name() + "' has no " + std::string(what) + " '" +
                        std::string(name) + "'");
}

// Logs on every call, unlike LogMissing, and needs a non-null object.
void GComponent::LogWrongKind(std::string_view name, const GObject* found) const {
    platform::Log::Warn("UI: child '" + std::string(name) + "' of '" + this->name() + "' is a " +
                        found->typeName() + ", not the kind asked for");
}

GObject* GComponent::GetChild(std::string_view name) const {
    GObject* o = FindChild(name);
    if (!o) LogMissing("child", name);
    return o;
}

GObject* GComponent::FindChildByPath(std::string_view path) const {
    const GComponent* com = this;
    GObject* found = nullptr;
    while (!path.empty()) {
        // Dots and slashes both separate, even mixed: "panel.list/item" takes three steps. A
        // trailing separator leaves an empty rest and is ignored, while an empty path finds
        // nothing.
        const size_t cut = path.find_first_of("./");
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        if (!com) return nullptr;
        found = com->FindChild(part);
        if (!found) return nullptr;
        // Null for a child that is not a component. That is fine for the last part and fails above
        // only if more of the path follows.
        com = dynamic_cast<GComponent*>(found);
    }
    return found;
}

GObject* GComponent::GetChildByPath(std::string_view path) const {
    GObject* o = FindChildByPath(path);
    if (!o) LogMissing("child", path);
    return o;
}

Controller* GComponent::AddController(std::unique_ptr<Controller> controller) {
    controller->SetParent(this);
    // The vector stores owning pointers, so the raw pointer returned here stays valid when the
    // vector grows.
    controllers_.push_back(std::move(controller));
    return controllers_.back().get();
}

Controller* GComponent::FindController(std::string_view name) const {
    for (const auto& c : controllers_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

Controller* GComponent::GetController(std::string_view name) const {
    Controller* c = FindController(name);
    if (!c) LogMissing("controller", name);
    return c;
}

Controller* GComponent::GetControllerAt(int index) const {
    if (index < 0 || index >= numControllers()) return nullptr;
    return controllers_[index].get();
}

Transition* GComponent::AddTransition(std::unique_ptr<Transition> transition) {
    transitions_.push_back(std::move(transition));
    return transitions_.back().get();
}

Transition* GComponent::GetTransitionAt(int index) const {
    if (index < 0 || index >= numTransitions()) return nullptr;
    return transitions_[index].get();
}

Transition* GComponent::FindTransition(std::string_view name) const {
    for (const auto& t : transitions_) {
        if (t->name() == name) return t.get();
    }
    return nullptr;
}

Transition* GComponent::GetTransition(std::string_view name) const {
    Transition* t = FindTransition(name);
    if (!t) LogMissing("transition", name);
    return t;
}

void GComponent::MakeFullScreen() {
    SetSize(GRoot::inst().width(), GRoot::inst().height());
}

void GComponent::OnSizeChanged(float oldWidth, float oldHeight) {
    // width() and height() must already return the new size here.
    const float dw = width() - oldWidth, dh = height() - oldHeight;
    for (auto& c : children_) {
        const unsigned r = c->relations();
        if (r == kRelationNone) continue;
        float x = c->x(), y = c->y(), w = c->width(), h = c->height();
        // The flags add up independently. If the parent grows from 100 to 140 wide, a child at x
        // 60 moves to 100 with the right flag, to 80 with the centre flag, and keeps x but gains
        // 40 in width with the width flag.
        if (r & kRelationWidth) w += dw;
        if (r & kRelationHeight) h += dh;
        if (r & kRelationRight) x += dw;
        if (r & kRelationBottom) y += dh;
        if (r & kRelationCenterX) x += dw * 0.5f;
        if (r & kRelationCenterY) y += dh * 0.5f;
        c->SetXY(x, y);
        c->SetSize(w, h);
    }
}

GObject* GComponent::HitTest(Vec2 local) {
    if (!visible() || !touchable()) return nullptr;
    // A clipping component rejects points outside its box for its children too; without clipping,
    // children that stick out can still be hit.
    if (clip_ && !ContainsLocal(local)) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        GObject* c = children_[i].get();
        if (!c->visible() || !c->touchable()) continue;
        Vec2 p;
        Affine m = c->LocalMatrix();
        const float det = m.a * m.d - m.b * m.c;
        // A child scaled to zero has no inverse matrix and no area to hit.
        if (det == 0) continue;
        const float lx = local.x - m.tx, ly = local.y - m.ty;
        // Applies the inverse of the child's matrix. For a child at (10, 20) scaled by 2, local
        // (30, 40) gives lx and ly 20, det 4 and p (10, 10).
        p.x = (m.d * lx - m.c * ly) / det;
        p.y = (-m.b * lx + m.a * ly) / det;
        if (GObject* hit = c->HitTest(p)) return hit;
    }
    // With no child hit, only an opaque component takes the touch itself; otherwise null lets the
    // caller try what lies beneath.
    return opaque_ && ContainsLocal(local) ? this : nullptr;
}

void GComponent::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha, bool parentGrayed) {
    if (!visible()) return;
    const float a = parentAlpha * alpha();
    // Alpha only multiplies down the tree, so the whole subtree can be skipped; 0.002 is about
    // half a step of 255.
    if (a <= 0.002f) return;
    const Affine toScreen = parentToScreen * LocalMatrix();
    const bool gray = parentGrayed || grayed();
    const int saved = ctx.inheritedLayer;
    if (renderLayer_ >= 0) ctx.inheritedLayer = renderLayer_;
    if (ctx.inheritedLayer == ctx.layer) DrawContent(ctx, toScreen, a, gray);
    // Children are walked even when this component's layer is not the one being drawn, because a
    // descendant may set its own layer.
    DrawChildren(ctx, toScreen, a, gray);
    // Restored so that siblings drawn next inherit the parent's layer and not this one's.
    ctx.inheritedLayer = saved;
}

void GComponent::DrawChildren(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {
    // Clipping applies in the pass of the component's own layer only; other layers draw unclipped.
    const bool clip = clip_ && ctx.inheritedLayer == ctx.layer;
    if (clip) ctx.renderer.PushClip(toScreen, width(), height());
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Draw(ctx, toScreen, alpha, grayed);
    if (clip) ctx.renderer.PopClip();
}

}  // namespace gui
