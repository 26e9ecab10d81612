#pragma once
// An engine object owning its components; App updates objects in creation order.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"

namespace platform {

class GameObject {
  public:
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Owned by the object. A component added while any object is updating starts next frame.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() {
        for (auto& entry : components_) {
            if (auto* found = dynamic_cast<T*>(entry.component.get())) return found;
        }
        return nullptr;
    }
    const std::string& name() const { return name_; }
    // Updated even while the app is suspended (App::SetSuspended): the full-screen ad's own driver.
    void SetRunsWhileSuspended(bool runs) { runsWhileSuspended_ = runs; }
    bool runsWhileSuspended() const { return runsWhileSuspended_; }

    // App walks these:
    void Update();
    void Focus(bool focused);
    void Quit();

  private:
    struct Entry {
        std::unique_ptr<Behaviour> component;
        int64_t firstFrame;  // first frame whose Update calls this component
    };
    void Attach(std::unique_ptr<Behaviour> component);

    std::string name_;
    std::vector<Entry> components_;
    bool runsWhileSuspended_ = false;
};

}  // namespace platform
