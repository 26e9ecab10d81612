#pragma once
// A particle asset hung directly under the UI root, the way the board effects are parented to the
// root's transform: made on first use and kept, started and stopped in place.
#include <string>
#include <string_view>

#include "gui/scene/ObjectRef.h"

namespace gui {
class GGraph;
class ParticleEmitter;
}  // namespace gui

namespace game {

class RootParticle {
  public:
    explicit RootParticle(std::string path) : path_(std::move(path)) {}
    ~RootParticle();
    RootParticle(const RootParticle&) = delete;
    RootParticle& operator=(const RootParticle&) = delete;

    // Active at a position of the root's transform (y up: UI point (x, -y)) with that local scale
    // (design units per unit of the asset); the particles play from the start. The assets hosted
    // this way are authored in local space, so the scale reaches every particle.
    void Start(float x, float y, float scaleX, float scaleY);
    // Inactive: hidden, emission stopped, particles cleared.
    void Stop();

    const std::string& path() const { return path_; }
    bool active() const;
    // Null before the first Start, or when the asset is missing.
    gui::GGraph* graph() const;
    gui::ParticleEmitter* emitter() const;

  private:
    std::string path_;
    gui::ObjectRef graph_;
};

}  // namespace game
