#pragma once
// A typed handle to a toolkit object that reads as null once the object is destroyed, so a window
// never touches a part of a view that is gone.
#include "gui/Gui.h"

namespace game {

template <class T>
class UiRef {
  public:
    UiRef() = default;
    UiRef(T* object) : ref_(object ? object->ref() : gui::ObjectRef()) {}  // NOLINT: implicit by design
    UiRef& operator=(T* object) {
        ref_ = object ? object->ref() : gui::ObjectRef();
        return *this;
    }

    T* get() const { return ref_.template as<T>(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { ref_ = gui::ObjectRef(); }

  private:
    gui::ObjectRef ref_;
};

}  // namespace game
