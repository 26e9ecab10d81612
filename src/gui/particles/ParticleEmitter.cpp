/*
 * Runs one effect from its definition: births by rate and bursts, movement, and drawing. Play
 * restarts the timeline, Update ages and moves the live particles first and then lets Spawn add
 * new ones, and Draw turns the live ones into sprites. Live particles fill [0, alive_) of an array
 * whose length does not change, so Spawn appends at alive_ and a death moves the last one into the
 * gap. Update is still needed after a Stop without clear, as the particles left behind age only
 * there.
 */
#include "gui/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gui/particles/ParticleSystem.h"
#include "gui/render/TextureCache.h"
#include "platform/Random.h"

namespace gui {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

// def must not be null. Both arrays get their full size here, so later spawning and drawing do not
// make them grow.
ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleDef> def) : def_(std::move(def)) {
    int capacity = def_->Capacity();
    particles_.resize(size_t(capacity));
    sprites_.reserve(size_t(capacity));
}

void ParticleEmitter::Play() {
    emitting_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) alive_ = 0;
}

bool ParticleEmitter::active() const {
    return emitting_ || alive_ > 0;
}

void ParticleEmitter::SetPosition(float x, float y) {
    x_ = x;
    y_ = y;
}

bool ParticleEmitter::worldSpace() const {
    return def_->worldSpace;
}

// Births beyond the capacity are dropped silently.
void ParticleEmitter::Spawn(int count) {
    const ParticleDef& d = *def_;
    using platform::Random;
    for (int n = 0; n < count && alive_ < int(particles_.size()); ++n) {
        float ox = 0, oy = 0;
        switch (d.shape) {
            case ParticleDef::Shape::Point:
                break;
            case ParticleDef::Shape::Circle: {
                float a = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
                // sqrt keeps the density even over the disc instead of crowding the centre.
                float r = d.fromEdgeOnly ? d.radius : d.radius * std::sqrt(Random::Value());
                ox = std::cos(a) * r, oy = std::sin(a) * r;
                break;
            }
            case ParticleDef::Shape::Rect:
                if (d.fromEdgeOnly) {
                    // p picks a point of the outline in proportion to side length: top, right,
                    // bottom, then left. For 10 by 4 the outline is 28 long, and p = 12 lies on
                    // the right side at (10, 2), which the centring below moves to (5, 0).
                    float p = Random::Range(0.0f, 2 * (d.width + d.height));
                    if (p < d.width)
                        ox = p, oy = 0;
                    else if (p < d.width + d.height)
                        ox = d.width, oy = p - d.width;
                    else if (p < 2 * d.width + d.height)
                        ox = p - d.width - d.height, oy = d.height;
                    else
                        ox = 0, oy = p - 2 * d.width - d.height;
                } else {
                    ox = Random::Range(0.0f, d.width), oy = Random::Range(0.0f, d.height);
                }
                ox -= d.width / 2, oy -= d.height / 2;
                break;
            case ParticleDef::Shape::Edge:
                ox = Random::Range(-d.width / 2, d.width / 2);
                break;
        }
        float dir = (d.direction + Random::Range(-d.spread / 2, d.spread / 2)) * kDegToRad;
        float speed = Random::Range(d.speedMin, d.speedMax);
        Particle& p = particles_[size_t(alive_++)];
        // World-space particles take the emitter position at birth and stay behind when it moves;
        // for local ones Draw adds the current position, so they move along.
        p.x = (d.worldSpace ? x_ : 0) + ox;
        p.y = (d.worldSpace ? y_ : 0) + oy;
        p.vx = std::cos(dir) * speed;
        p.vy = std::sin(dir) * speed;
        p.age = 0;
        p.life = Random::Range(d.lifeMin, d.lifeMax);
        p.rotation = Random::Range(d.rotationMin, d.rotationMax) * kDegToRad;
        p.spin = Random::Range(d.angularSpeedMin, d.angularSpeedMax) * kDegToRad;
        p.sizeScale = 1 - d.sizeVariance * Random::Value();
    }
}

void ParticleEmitter::Update(float dtSec) {
    if (dtSec <= 0) return;
    const ParticleDef& d = *def_;
    // Age first so particles born this frame start at age 0.
    float damp = d.drag > 0 ? std::max(0.0f, 1 - d.drag * dtSec) : 1;
    for (int i = 0; i < alive_;) {
        Particle& p = particles_[size_t(i)];
        p.age += dtSec;
        if (p.age >= p.life) {
            p = particles_[size_t(--alive_)];  // order does not matter; keeps the array dense
            // i stays where it is, because the particle just moved into this slot has not been
            // updated yet.
            continue;
        }
        // With drag 2 and a step of 0.1 s, damp is 0.8; it stops at 0, so a long frame halts a
        // particle instead of reversing it.
        p.vx = (p.vx + d.gravityX * dtSec) * damp;
        p.vy = (p.vy + d.gravityY * dtSec) * damp;
        p.x += p.vx * dtSec;
        p.y += p.vy * dtSec;
        p.rotation += p.spin * dtSec;
        ++i;
    }
    if (!emitting_) return;
    float remaining = dtSec;
    // A long frame may cross the end of a loop cycle; each cycle's bursts still fire once.
    while (remaining > 0 && emitting_) {
        float step = std::min(remaining, d.duration - time_);
        time_ += step;
        remaining -= step;
        // The fraction is carried over so that low rates work: rate 30 with steps of 0.02 s adds
        // 0.6 each time, giving 0 births, then 1 with 0.2 left.
        emitCarry_ += d.rate * step;
        int byRate = int(emitCarry_);
        emitCarry_ -= float(byRate);
        Spawn(byRate);
        while (nextBurst_ < d.bursts.size() && d.bursts[nextBurst_].time <= time_)
            Spawn(d.bursts[nextBurst_++].count);
        // The tolerance keeps a rounding error from leaving a sliver of the cycle for another
        // step.
        if (time_ >= d.duration - 1e-6f) {
            if (d.loop) {
                time_ = 0;
                nextBurst_ = 0;
                while (nextBurst_ < d.bursts.size() && d.bursts[nextBurst_].time <= 0)
                    Spawn(d.bursts[nextBurst_++].count);
            } else {
                emitting_ = false;
            }
        }
    }
}

const TextureRef& ParticleEmitter::SpriteTexture() {
    // An SDL texture belongs to the renderer that made it, so it is fetched again when the
    // renderer has changed.
    if (!texture_ || !texture_->sdl() || texture_->owner() != TextureCache::Instance().renderer())
        texture_ = ParticleSystem::Instance().TextureFor(*def_);
    return texture_;
}

void ParticleEmitter::Draw(Renderer& r, const Affine& toScreen, float alpha) {
    if (alive_ == 0 || alpha <= 0) return;
    const ParticleDef& d = *def_;
    sprites_.clear();
    float ox = d.worldSpace ? 0 : x_, oy = d.worldSpace ? 0 : y_;
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = particles_[size_t(i)];
        // Below 1, since Update removes a particle once its age reaches its life.
        float t = p.age / p.life;
        sprites_.push_back(
            Renderer::Sprite{ox + p.x, oy + p.y, d.SizeAt(t) * p.sizeScale, p.rotation, d.ColorAt(t)});
    }
    r.DrawSprites(SpriteTexture(), sprites_, toScreen, alpha, d.blend == ParticleDef::Blend::Additive);
}

}  // namespace gui
