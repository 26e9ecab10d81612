/*
 * Positions UI objects in their parent's space, tests touches against them and decides whether
 * they draw. Setters store position, size, pivot and scale as plain values, and LocalMatrix
 * combines them on demand, so there is no cached matrix to invalidate. Draw and the root
 * conversions both build on LocalMatrix, so pixels and converted points agree. Questions about the
 * stage walk parent_ upwards to GRoot, while removal goes through the parent because it owns the
 * object.
 */
#include "gui/scene/GObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "gui/anim/GTween.h"
#include "gui/events/Stage.h"
#include "gui/scene/GComponent.h"
#include "gui/scene/GRoot.h"
#include "gui/scene/RenderLayers.h"

namespace gui {
namespace {
int gLiveObjects = 0;
// text() and icon() return references, so their empty default must outlive every caller's use.
const std::string kEmpty;

// Returns false and leaves out untouched when the matrix has collapsed, for example at scale 0.
// The inverse offset is the old offset sent through the inverted 2x2 part and negated: scale 2
// with tx 10 gives a = 0.5 and tx = -5.
bool Invert(const Affine& m, Affine& out) {
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.a = m.d * inv;
    out.b = -m.b * inv;
    out.c = -m.c * inv;
    out.d = m.a * inv;
    out.tx = -(out.a * m.tx + out.c * m.ty);
    out.ty = -(out.b * m.tx + out.d * m.ty);
    return true;
}
}  // namespace

Color GrayOf(Color c) {
    const auto l = static_cast<uint8_t>(std::clamp(0.299f * c.r + 0.587f * c.g + 0.114f * c.b, 0.0f, 255.0f));
    return Color{l, l, l, c.a};
}

// The operands promote to int, so 255 * 255 cannot overflow. 255 leaves a channel unchanged, and
// 128 times 128 gives 64 after truncation.
Color Multiply(Color a, Color b) {
    return Color{static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                 static_cast<uint8_t>(a.b * b.b / 255), static_cast<uint8_t>(a.a * b.a / 255)};
}

// Every ObjectRef shares this slot, and the destructor nulls it, so handles that outlive the
// object read null.
GObject::GObject() : self_(std::make_shared<GObject*>(this)) {
    ++gLiveObjects;
}

GObject::~GObject() {
    if (tweened_) GTween::Kill(this, false);
    *self_ = nullptr;
    --gLiveObjects;
}

int GObject::liveObjects() {
    return gLiveObjects;
}

std::unique_ptr<GObject> GObject::RemoveFromParent() {
    if (!parent_) return nullptr;
    return parent_->RemoveChild(this);
}

// Destroys this object before returning when it has a parent, so callers must not touch it
// afterwards.
void GObject::Dispose() {
    if (parent_) parent_->RemoveChild(this);  // the returned owner destroys it here
}

bool GObject::onStage() const {
    const GObject* o = this;
    while (o->parent_) o = o->parent_;
    return o == &GRoot::inst();
}

bool GObject::visibleOnStage() const {
    const GObject* o = this;
    while (o) {
        if (!o->visible_) return false;
        // A detached tree ends at some other topmost object, so it counts as not visible even if
        // every flag is set.
        if (!o->parent_) return o == &GRoot::inst();
        o = o->parent_;
    }
    return false;
}

void GObject::SetXY(float x, float y) {
    x_ = x;
    y_ = y;
}

void GObject::SetSize(float width, float height) {
    width = std::max(0.0f, width);
    height = std::max(0.0f, height);
    // An unchanged size, compared after clamping, does not trigger OnSizeChanged.
    if (width == width_ && height == height_) return;
    const float ow = width_, oh = height_;
    width_ = width;
    height_ = height;
    OnSizeChanged(ow, oh);
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
    pivotX_ = px;
    pivotY_ = py;
    pivotAsAnchor_ = asAnchor;
}

void GObject::SetScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void GObject::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

// Overwrites both flags, so a separate earlier SetGrayed or SetTouchable does not survive this
// call.
void GObject::SetEnabled(bool enabled) {
    grayed_ = !enabled;
    touchable_ = enabled;
}

void GObject::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (parent_) parent_->ChildSortingChanged(this);
}

int GObject::renderLayer() const {
    const GObject* o = this;
    while (o) {
        if (o->renderLayer_ >= 0) return o->renderLayer_;
        o = o->parent_;
    }
    return 0;
}

void GObject::SetRenderLayer(int layer) {
    // Any negative layer becomes -1, meaning inherit. Positive layers must be noted or the root
    // would run no pass for them; 0 is in the list from the start.
    renderLayer_ = std::max(-1, layer);
    if (layer > 0) RenderLayers::Note(layer);
}

void GObject::SetDraggable(bool draggable) {
    draggable_ = draggable;
    if (!draggable) StopDrag();
}

void GObject::StartDrag(int touchId) {
    Stage::inst().StartDrag(this, touchId);
}

void GObject::StopDrag() {
    // The stage tracks one dragged object, so this check keeps a call here from cancelling another
    // object's drag.
    if (dragging()) Stage::inst().CancelDrag();
}

bool GObject::dragging() const {
    return Stage::inst().draggingObject() == this;
}

const std::string& GObject::text() const {
    return kEmpty;
}
void GObject::SetText(std::string_view) {}
const std::string& GObject::icon() const {
    return kEmpty;
}
void GObject::SetIcon(std::string_view) {}

// The rightmost factor applies first: shift the pivot to the origin, scale, rotate, then move into
// place. With width 100, pivot 0.5, x 10 and scale 2, the pivot stays at 60 and the left edge
// lands at -40; as an anchor the pivot sits at 10 instead.
Affine GObject::LocalMatrix() const {
    const float px = pivotX_ * width_, py = pivotY_ * height_;
    Affine m = Affine::Translate(pivotAsAnchor_ ? x_ : x_ + px, pivotAsAnchor_ ? y_ : y_ + py);
    if (rotation_ != 0) m = m * Affine::Rotate(rotation_ * std::numbers::pi_v<float> / 180.0f);
    if (scaleX_ != 1 || scaleY_ != 1) m = m * Affine::Scale(scaleX_, scaleY_);
    if (px != 0 || py != 0) m = m * Affine::Translate(-px, -py);
    return m;
}

Affine GObject::LocalToRootMatrix() const {
    Affine m = Affine::Identity();
    // Each ancestor is multiplied on the left, because its transform applies after the child's.
    // The walk stops before GRoot, whose space is the target.
    for (const GObject* o = this; o && o != &GRoot::inst(); o = o->parent_) m = o->LocalMatrix() * m;
    return m;
}

Vec2 GObject::LocalToRoot(Vec2 p) const {
    Vec2 out;
    LocalToRootMatrix().Apply(p.x, p.y, out.x, out.y);
    return out;
}

Vec2 GObject::RootToLocal(Vec2 p) const {
    Affine inv;
    // A collapsed object has no inverse, so the result is a default Vec2.
    if (!Invert(LocalToRootMatrix(), inv)) return {};
    Vec2 out;
    inv.Apply(p.x, p.y, out.x, out.y);
    return out;
}

Vec2 GObject::TransformPoint(Vec2 p, const GObject* target) const {
    const Vec2 r = LocalToRoot(p);
    return target ? target->RootToLocal(r) : r;
}

GTweener& GObject::TweenMove(Vec2 end, float durationSec) {
    return GTween::To(xy(), end, durationSec).SetTarget(this, TweenPropType::XY);
}
GTweener& GObject::TweenMoveX(float end, float durationSec) {
    return GTween::To(x_, end, durationSec).SetTarget(this, TweenPropType::X);
}
GTweener& GObject::TweenMoveY(float end, float durationSec) {
    return GTween::To(y_, end, durationSec).SetTarget(this, TweenPropType::Y);
}
GTweener& GObject::TweenScale(Vec2 end, float durationSec) {
    return GTween::To(scale(), end, durationSec).SetTarget(this, TweenPropType::Scale);
}
GTweener& GObject::TweenRotate(float endDegrees, float durationSec) {
    return GTween::To(rotation_, endDegrees, durationSec).SetTarget(this, TweenPropType::Rotation);
}
GTweener& GObject::TweenFade(float endAlpha, float durationSec) {
    return GTween::To(alpha_, endAlpha, durationSec).SetTarget(this, TweenPropType::Alpha);
}
GTweener& GObject::TweenResize(Vec2 end, float durationSec) {
    return GTween::To(size(), end, durationSec).SetTarget(this, TweenPropType::Size);
}

bool GObject::ContainsLocal(Vec2 local) const {
    // Right and bottom edges are excluded, so touching neighbours never both claim a shared edge,
    // and a zero-sized object is never hit.
    return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_;
}

GObject* GObject::HitTest(Vec2 local) {
    if (!visible_ || !touchable_) return nullptr;
    return ContainsLocal(local) ? this : nullptr;
}

void GObject::Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha, bool parentGrayed) {
    if (!visible_) return;
    const float a = parentAlpha * alpha_;
    if (a <= 0.002f) return;
    // An unset layer takes the value handed down in the context rather than walking up the
    // parents. The root repeats the traversal per layer, and content is drawn only in the matching
    // pass.
    const int layer = renderLayer_ >= 0 ? renderLayer_ : ctx.inheritedLayer;
    if (layer != ctx.layer) return;
    DrawContent(ctx, parentToScreen * LocalMatrix(), a, parentGrayed || grayed_);
}

}  // namespace gui
