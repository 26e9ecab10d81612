#pragma once
// The base of every UI object: name, place in the tree, transform, alpha, visibility, touch and
// drawing. Positions are in the parent's design units; "root" and "global" coordinates are both
// the design canvas of GRoot (the platform hands input over in those units).
#include <memory>
#include <string>
#include <string_view>

#include "gui/events/EventDispatcher.h"
#include "gui/render/Types.h"
#include "gui/scene/DrawContext.h"
#include "gui/scene/ObjectRef.h"
#include "gui/scene/Vec2.h"

namespace gui {

class GComponent;
class GTweener;
class UIPackage;

// Which edges follow the parent's size when the parent is resized.
enum Relation : unsigned {
    kRelationNone = 0,
    kRelationWidth = 1,     // width grows with the parent's width
    kRelationHeight = 2,    // height grows with the parent's height
    kRelationRight = 4,     // keeps its distance to the parent's right edge
    kRelationBottom = 8,    // keeps its distance to the parent's bottom edge
    kRelationCenterX = 16,  // keeps its offset from the parent's horizontal centre
    kRelationCenterY = 32,
};

class GObject : public EventDispatcher {
  public:
    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    // "component", "image", "graph", "loader", "text", "richtext", "button", "progress", "list", "label"
    virtual const char* typeName() const = 0;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    GComponent* parent() const { return parent_; }
    ObjectRef ref() const { return ObjectRef(self_); }
    // Removes this object from its parent and hands ownership to the caller (null without a parent).
    std::unique_ptr<GObject> RemoveFromParent();
    // Removes from the parent and destroys the object; an object without a parent is left to its owner.
    void Dispose();
    // True when the object hangs below GRoot.
    bool onStage() const;

    float x() const { return x_; }
    float y() const { return y_; }
    Vec2 xy() const { return {x_, y_}; }
    void SetXY(float x, float y);
    void SetXY(Vec2 p) { SetXY(p.x, p.y); }
    void SetX(float x) { SetXY(x, y_); }
    void SetY(float y) { SetXY(x_, y); }
    float width() const { return width_; }
    float height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    void SetSize(float width, float height);
    void SetSize(Vec2 s) { SetSize(s.x, s.y); }
    // Pivot as a fraction of the size; with asAnchor the position is where the pivot sits.
    Vec2 pivot() const { return {pivotX_, pivotY_}; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    void SetPivot(float px, float py, bool asAnchor = false);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    Vec2 scale() const { return {scaleX_, scaleY_}; }
    void SetScale(float sx, float sy);
    void SetScale(Vec2 s) { SetScale(s.x, s.y); }
    float rotation() const { return rotation_; }  // degrees, clockwise on screen
    void SetRotation(float degrees) { rotation_ = degrees; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Visible itself and every ancestor up to GRoot.
    bool visibleOnStage() const;
    bool touchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    bool grayed() const { return grayed_; }
    void SetGrayed(bool grayed) { grayed_ = grayed; }
    // Enabled objects take touches and draw in colour; disabling grays them and stops touches.
    bool enabled() const { return !grayed_ && touchable_; }
    virtual void SetEnabled(bool enabled);
    // Drawing order among siblings: higher draws later (on top); equal values keep insertion order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // Render layer: objects of a higher layer draw after everything of lower layers (the coin-top
    // layer draws over all windows). -1 = the parent's layer.
    int renderLayer() const;
    void SetRenderLayer(int layer);
    unsigned relations() const { return relations_; }
    void SetRelations(unsigned relations) { relations_ = relations; }

    // Drag: a draggable object follows the finger once it moves past the drag threshold.
    bool draggable() const { return draggable_; }
    void SetDraggable(bool draggable);
    void StartDrag(int touchId = 0);
    void StopDrag();
    bool dragging() const;

    // Generic properties that controllers and transitions address by name; widgets override.
    virtual const std::string& text() const;
    virtual void SetText(std::string_view text);
    virtual const std::string& icon() const;
    virtual void SetIcon(std::string_view url);
    virtual Color color() const { return Color{}; }
    virtual void SetColor(Color) {}

    // Coordinates.
    Affine LocalMatrix() const;
    Affine LocalToRootMatrix() const;
    Vec2 LocalToRoot(Vec2 p) const;
    Vec2 RootToLocal(Vec2 p) const;
    Vec2 LocalToGlobal(Vec2 p) const { return LocalToRoot(p); }
    Vec2 GlobalToLocal(Vec2 p) const { return RootToLocal(p); }
    // A point of this object's space in another object's space (null = root).
    Vec2 TransformPoint(Vec2 p, const GObject* target) const;
    // Centre of the object in root coordinates.
    Vec2 RootCenter() const { return LocalToRoot({width_ * 0.5f, height_ * 0.5f}); }

    // Tween helpers bound to this object: they stop when it is destroyed.
    GTweener& TweenMove(Vec2 end, float durationSec);
    GTweener& TweenMoveX(float end, float durationSec);
    GTweener& TweenMoveY(float end, float durationSec);
    GTweener& TweenScale(Vec2 end, float durationSec);
    GTweener& TweenRotate(float endDegrees, float durationSec);
    GTweener& TweenFade(float endAlpha, float durationSec);
    GTweener& TweenResize(Vec2 end, float durationSec);
    void MarkTweened() { tweened_ = true; }

    // The deepest touchable object at a point of this object's space, or null.
    virtual GObject* HitTest(Vec2 local);
    // Draws this object (and its children) when visible and in the context's layer.
    virtual void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha, bool parentGrayed);

    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    // The package this object was built from (keeps the package's data alive).
    void SetPackage(std::shared_ptr<const UIPackage> package) { package_ = std::move(package); }
    const UIPackage* package() const { return package_.get(); }

    static int liveObjects();

  protected:
    // Own content, drawn before children; toScreen maps local units to canvas pixels.
    virtual void DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {}
    virtual void OnSizeChanged(float oldWidth, float oldHeight) {}
    bool ContainsLocal(Vec2 local) const;

  private:
    friend class GComponent;
    std::string name_;
    GComponent* parent_ = nullptr;
    std::shared_ptr<GObject*> self_;
    std::shared_ptr<const UIPackage> package_;
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    float pivotX_ = 0, pivotY_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float alpha_ = 1;
    int sortingOrder_ = 0;
    int renderLayer_ = -1;
    unsigned relations_ = kRelationNone;
    bool pivotAsAnchor_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    bool grayed_ = false;
    bool draggable_ = false;
    bool tweened_ = false;
};

// Helpers for colour math shared by widgets.
Color GrayOf(Color c);
Color Multiply(Color a, Color b);

}  // namespace gui
