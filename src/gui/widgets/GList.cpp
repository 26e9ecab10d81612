/*
 * Stacks children vertically and scrolls by moving them, so each child's y already includes the
 * scroll offset. Items come from a pool keyed by URL and go back to it when the count shrinks.
 * Touch handlers turn finger movement into scrolling and a velocity, and Tick continues that
 * velocity after release. Every list registers itself on construction so that UpdateAll can tick
 * them all.
 */
#include "gui/widgets/GList.h"

#include <algorithm>
#include <cmath>

#include "gui/events/Stage.h"
#include "gui/package/UIPackage.h"
#include "gui/render/Renderer.h"
#include "platform/Log.h"

namespace gui {
namespace {
std::vector<GList*>& Lists() {
    static std::vector<GList*>* lists = new std::vector<GList*>();
    return *lists;
}
constexpr float kDeceleration = 0.9f;  // velocity kept per 1/60 s while coasting
}  // namespace

GList::GList() {
    SetClipChildren(true);
    Lists().push_back(this);
    onTouchBegin().Add([this](EventContext& ctx) { OnTouchBegin(ctx); });
    onTouchMove().Add([this](EventContext& ctx) { OnTouchMove(ctx); });
    onTouchEnd().Add([this](EventContext& ctx) { OnTouchEnd(ctx); });
    onClick().Add([this](EventContext& ctx) { OnItemClick(ctx); });
}

GList::~GList() {
    auto& l = Lists();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void GList::SetLineGap(float gap) {
    lineGap_ = gap;
    Layout();
}

GObject* GList::AddItemFromPool(std::string_view url) {
    const std::string u = url.empty() ? defaultItem_ : std::string(url);
    std::unique_ptr<GObject> obj;
    // Searches from the back, so the item returned last is reused first.
    for (size_t i = pool_.size(); i-- > 0;) {
        if (pool_[i].url == u) {
            obj = std::move(pool_[i].object);
            pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (!obj) obj = UIPackage::CreateObjectFromURL(u);
    if (!obj) return nullptr;  // logged by the package system
    GObject* raw = AddChild(std::move(obj));
    // itemUrls_ runs parallel to the children, which relies on AddChild placing the object last.
    // No layout happens here; SetNumItems does it once after all additions.
    itemUrls_.push_back(u);
    return raw;
}

void GList::RemoveChildToPoolAt(int index) {
    std::unique_ptr<GObject> obj = RemoveChildAt(index);
    if (!obj) return;
    std::string url = itemUrls_[static_cast<size_t>(index)];
    itemUrls_.erase(itemUrls_.begin() + index);
    // Only scale, alpha and visibility are restored. Anything else a renderer changed stays on the
    // item, so the renderer must set it again on reuse.
    obj->SetScale(1, 1);
    obj->SetAlpha(1);
    obj->SetVisible(true);
    pool_.push_back(Pooled{std::move(url), std::move(obj)});
}

// Removes from the end, so the indices of the remaining items and their URLs do not shift.
void GList::RemoveChildrenToPool() {
    while (numChildren() > 0) RemoveChildToPoolAt(numChildren() - 1);
}

int GList::pooledItems() const {
    return static_cast<int>(pool_.size());
}

void GList::SetNumItems(int count) {
    count = std::max(0, count);
    while (numChildren() > count) RemoveChildToPoolAt(numChildren() - 1);
    while (numChildren() < count) {
        if (!AddItemFromPool()) {
            platform::Log::Warn("UI: list '" + name() + "' cannot make item '" + defaultItem_ + "'");
            // Without this exit a default item that cannot be created would loop forever.
            break;
        }
    }
    // Rendering comes before Layout because a renderer may change an item's height or visibility.
    // All items are rendered, not just the new ones.
    if (itemRenderer_) {
        for (int i = 0; i < numChildren(); ++i) itemRenderer_(i, GetChildAt(i));
    }
    Layout();
}

void GList::Layout() {
    float y = 0;
    for (int i = 0; i < numChildren(); ++i) {
        GObject* c = GetChildAt(i);
        // Hidden items take up neither height nor gap.
        if (!c->visible()) continue;
        c->SetXY(c->x(), y - scrollY_);
        y += c->height() + lineGap_;
    }
    // Removes the gap after the last item: three items of 40 with gap 10 end at y 150, giving a
    // height of 140. The lower bound covers a list whose items are all hidden.
    contentHeight_ = numChildren() > 0 ? std::max(0.0f, y - lineGap_) : 0;
    const float clamped = std::clamp(scrollY_, 0.0f, maxScrollY());
    // Shrunken content can leave the offset past the new end; SetScrollY then also shifts the
    // children just placed.
    if (clamped != scrollY_) SetScrollY(clamped);
}

float GList::maxScrollY() const {
    return std::max(0.0f, contentHeight_ - height());
}

void GList::SetScrollY(float y) {
    y = std::clamp(y, 0.0f, maxScrollY());
    if (y == scrollY_) return;
    // Children move against the scroll: going from 0 to 30 shifts each by -30. This avoids a full
    // layout.
    const float dy = scrollY_ - y;
    scrollY_ = y;
    for (int i = 0; i < numChildren(); ++i) {
        GObject* c = GetChildAt(i);
        c->SetY(c->y() + dy);
    }
}

void GList::ScrollToView(int index) {
    GObject* c = GetChildAt(index);
    if (!c) return;
    // Converts the child's position back to content coordinates. In a 200 high view scrolled to
    // 100, an item at y 250 and 40 high spans 350 to 390; the view ends at 300, so it scrolls to
    // 190.
    const float top = c->y() + scrollY_;
    if (top < scrollY_) {
        SetScrollY(top);
    } else if (top + c->height() > scrollY_ + height()) {
        SetScrollY(top + c->height() - height());
    }
}

void GList::OnSizeChanged(float oldWidth, float oldHeight) {
    GComponent::OnSizeChanged(oldWidth, oldHeight);
    // The scroll range depends on the height, so the offset may need clamping again.
    Layout();
}

void GList::OnTouchBegin(EventContext& ctx) {
    pressed_ = true;
    dragging_ = false;
    // A touch stops any coasting at once.
    velocity_ = 0;
    pressY_ = lastY_ = ctx.position().y;
    pressScroll_ = scrollY_;
    sinceMoveSec_ = 0;
}

void GList::OnTouchMove(EventContext& ctx) {
    if (!pressed_) return;
    const float y = ctx.position().y;
    if (!dragging_ && std::fabs(y - pressY_) > Stage::inst().clickDragSensitivity()) dragging_ = true;
    // Until the threshold is passed, lastY_ and sinceMoveSec_ keep their values from the press, so
    // the first drag step covers the whole distance and time since then.
    if (!dragging_) return;
    // Finger units to list units (the list may be scaled).
    const float unitsPerFinger = std::fabs(RootToLocal({0, 1}).y - RootToLocal({0, 0}).y);
    // For a list shown at twice its size, a 10 unit finger move becomes 5 list units.
    const float dy = (y - lastY_) * (unitsPerFinger > 0 ? unitsPerFinger : 1);
    // The lower limit prevents division by zero when several moves arrive between two ticks.
    const float dt = std::max(sinceMoveSec_, 1.0f / 120);
    // Moving the finger up lowers y and gives a positive velocity, which increases the scroll
    // offset.
    velocity_ = -dy / dt;
    sinceMoveSec_ = 0;
    lastY_ = y;
    SetScrollY(scrollY_ - dy);
}

void GList::OnTouchEnd(EventContext&) {
    pressed_ = false;
    if (!dragging_) velocity_ = 0;
    if (sinceMoveSec_ > 0.1f) velocity_ = 0;  // the finger rested before lifting
    dragging_ = false;
}

void GList::OnItemClick(EventContext& ctx) {
    // The item is the list's child on the way from the clicked object up to the list.
    for (GObject* o = ctx.initiator(); o; o = o->parent()) {
        if (o->parent() == this) {
            // Listeners get the list as sender and the item as related object. A click on the
            // list's own background finds no such child and sends nothing.
            EventContext item(EventType::ClickItem, o);
            item.SetSender(this);
            item.SetRelatedObject(o);
            item.SetInput(ctx.input());
            item.SetPassed(1);
            DispatchEvent(EventType::ClickItem, item);
            return;
        }
    }
}

void GList::Tick(float dtSec) {
    // Counted even while pressed, so OnTouchEnd can tell how long the finger rested.
    sinceMoveSec_ += dtSec;
    if (pressed_ || velocity_ == 0) return;
    SetScrollY(scrollY_ + velocity_ * dtSec);
    // Scaling the exponent by time makes the slowdown independent of frame rate: one 1/30 s step
    // keeps 0.81, the same as two 1/60 s steps.
    velocity_ *= std::pow(kDeceleration, dtSec * 60);
    // Coasting ends below 5 units per second or on reaching either end.
    if (std::fabs(velocity_) < 5 || scrollY_ <= 0 || scrollY_ >= maxScrollY()) velocity_ = 0;
}

void GList::UpdateAll(float dtSec) {
    auto& l = Lists();
    for (size_t i = 0; i < l.size(); ++i) l[i]->Tick(dtSec);
}

void GList::DrawChildren(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {
    // Decided once, so PopClip runs exactly when PushClip did.
    const bool clip = clipChildren() && ctx.inheritedLayer == ctx.layer;
    if (clip) ctx.renderer.PushClip(toScreen, width(), height());
    for (int i = 0; i < numChildren(); ++i) {
        GObject* c = GetChildAt(i);
        if (c->y() + c->height() < 0 || c->y() > height()) continue;  // scrolled out of view
        c->Draw(ctx, toScreen, alpha, grayed);
    }
    if (clip) ctx.renderer.PopClip();
}

}  // namespace gui
