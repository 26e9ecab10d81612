#include "platform/GameObject.h"

#include <limits>

#include "platform/Time.h"

namespace platform {
namespace {

// The frame whose updates are running (any object), or -1 between updates.
int64_t g_updatingFrame = -1;

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    int64_t firstFrame = g_updatingFrame >= 0 ? g_updatingFrame + 1 : std::numeric_limits<int64_t>::min();
    components_.push_back({std::move(component), firstFrame});
}

void GameObject::Update() {
    int64_t outer = g_updatingFrame;
    int64_t frame = Time::frameCount();
    g_updatingFrame = frame;
    // By index: components added meanwhile append to the vector and must not invalidate the walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].firstFrame <= frame) components_[i].component->Update();
    }
    g_updatingFrame = outer;
}

void GameObject::Focus(bool focused) {
    for (size_t i = 0; i < components_.size(); ++i) components_[i].component->OnApplicationFocus(focused);
}

void GameObject::Quit() {
    for (size_t i = 0; i < components_.size(); ++i) components_[i].component->OnApplicationQuit();
}

}  // namespace platform
