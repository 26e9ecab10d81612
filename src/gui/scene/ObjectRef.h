#pragma once
// A handle to a UI object that turns null when the object is destroyed. Tweens, timers and
// event dispatch hold objects this way so nothing fires on a destroyed target.
#include <memory>

namespace gui {

class GObject;

class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(std::shared_ptr<GObject*> slot) : slot_(std::move(slot)) {}

    GObject* get() const { return slot_ ? *slot_ : nullptr; }
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(get());
    }
    // True for a handle that once named an object (alive or not); false for an empty handle.
    bool bound() const { return slot_ != nullptr; }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }

  private:
    std::shared_ptr<GObject*> slot_;
};

}  // namespace gui
