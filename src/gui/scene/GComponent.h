#pragma once
// An object with children (owned), controllers and transitions.
#include <memory>
#include <string_view>
#include <vector>

#include "gui/scene/GObject.h"

namespace gui {

class Controller;
class Transition;

class GComponent : public GObject {
  public:
    GComponent();
    ~GComponent() override;
    const char* typeName() const override { return "component"; }

    // Children. Adding takes ownership and returns the added object.
    GObject* AddChild(std::unique_ptr<GObject> child);
    GObject* AddChildAt(std::unique_ptr<GObject> child, int index);
    template <class T>
    T* Add(std::unique_ptr<T> child) {
        return static_cast<T*>(AddChild(std::move(child)));
    }
    std::unique_ptr<GObject> RemoveChild(GObject* child);
    std::unique_ptr<GObject> RemoveChildAt(int index);
    void RemoveChildren();  // destroys them
    int numChildren() const { return static_cast<int>(children_.size()); }
    GObject* GetChildAt(int index) const;
    int GetChildIndex(const GObject* child) const;
    // Moves a child within the drawing order (clamped; children with a sortingOrder stay above).
    void SetChildIndex(GObject* child, int index);
    // Draw on top of its siblings of equal sorting order.
    void BringChildToFront(GObject* child) { SetChildIndex(child, numChildren() - 1); }

    // Lookup by name. GetChild* log one line per missing name; FindChild* are silent probes.
    GObject* GetChild(std::string_view name) const;
    GObject* FindChild(std::string_view name) const;
    // "a.b.c" (or "a/b/c") through nested components.
    GObject* GetChildByPath(std::string_view path) const;
    GObject* FindChildByPath(std::string_view path) const;
    template <class T>
    T* GetChildAs(std::string_view name) const {
        GObject* o = GetChild(name);
        T* t = o ? dynamic_cast<T*>(o) : nullptr;
        if (o && !t) LogWrongKind(name, o);
        return t;
    }

    Controller* AddController(std::unique_ptr<Controller> controller);
    Controller* GetController(std::string_view name) const;
    Controller* FindController(std::string_view name) const;
    int numControllers() const { return static_cast<int>(controllers_.size()); }
    Controller* GetControllerAt(int index) const;
    Transition* AddTransition(std::unique_ptr<Transition> transition);
    Transition* GetTransition(std::string_view name) const;
    Transition* FindTransition(std::string_view name) const;
    int numTransitions() const { return static_cast<int>(transitions_.size()); }
    Transition* GetTransitionAt(int index) const;

    // Opaque components take touches on their empty area; others only through their children.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    bool clipChildren() const { return clip_; }
    void SetClipChildren(bool clip) { clip_ = clip; }
    // Size of GRoot.
    void MakeFullScreen();

    GObject* HitTest(Vec2 local) override;
    void Draw(DrawContext& ctx, const Affine& parentToScreen, float parentAlpha, bool parentGrayed) override;

    // Called by a child whose sorting order changed.
    void ChildSortingChanged(GObject* child);
    // Called once after the factory built the children, controllers and transitions: widgets bind
    // their named parts here.
    virtual void OnConstructed() {}

  protected:
    void OnSizeChanged(float oldWidth, float oldHeight) override;
    virtual void DrawChildren(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed);
    const std::vector<std::unique_ptr<GObject>>& children() const { return children_; }

  private:
    friend class UIObjectFactory;
    void LogMissing(std::string_view what, std::string_view name) const;
    void LogWrongKind(std::string_view name, const GObject* found) const;
    int InsertIndexFor(const GObject* child, int wanted) const;
    std::vector<std::unique_ptr<GObject>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    bool opaque_ = true;
    bool clip_ = false;
};

}  // namespace gui
