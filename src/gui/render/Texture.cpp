/*
 * Pairs each SDL texture with an entry in a process-wide registry, so that a renderer about to go
 * away can have its textures destroyed while the handles to them live on.
 */
#include "gui/render/Texture.h"

#include <atomic>
#include <unordered_set>

namespace gui {

namespace {
std::unordered_set<Texture*>& Registry() {
    // Never destroyed: textures released during static destruction must still find it.
    static auto* registry = new std::unordered_set<Texture*>();
    return *registry;
}
}  // namespace

Texture::Texture(SDL_Renderer* owner, SDL_Texture* texture, int width, int height)
    : owner_(owner), texture_(texture), width_(width), height_(height) {
    static std::atomic<uint64_t> next{1};
    id_ = next++;
    Registry().insert(this);
}

Texture::~Texture() {
    Registry().erase(this);
    if (texture_) SDL_DestroyTexture(texture_);
}

int Texture::Live() {
    return int(Registry().size());
}

// The objects stay registered with a null pointer, so a second call skips them and the destructor
// later has nothing to destroy.
void Texture::ReleaseAllFor(SDL_Renderer* owner) {
    for (Texture* t : Registry()) {
        if (t->owner_ == owner && t->texture_) {
            SDL_DestroyTexture(t->texture_);
            t->texture_ = nullptr;
        }
    }
}

}  // namespace gui
