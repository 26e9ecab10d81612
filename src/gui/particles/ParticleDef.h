#pragma once
// A particle effect definition, read from our JSON format (see res/Effect/README.md).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/render/Types.h"

namespace gui {

struct ParticleDef {
    enum class Shape { Point, Circle, Rect, Edge };
    enum class Blend { Normal, Additive };
    enum class BuiltinTexture { None, SoftCircle, Star };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct ColorKey {
        float t = 0;
        Color color;
    };
    struct SizeKey {
        float t = 0;
        float size = 1;
    };

    Shape shape = Shape::Point;
    float radius = 0;             // circle
    float width = 0, height = 0;  // rect; edge = a line of `width` centred on the position
    bool fromEdgeOnly = false;    // circle/rect: spawn on the outline instead of inside
    float rate = 0;               // particles per second while emitting
    std::vector<Burst> bursts;    // sorted by time
    float duration = 1;           // seconds of emission
    bool loop = false;
    float lifeMin = 1, lifeMax = 1;
    float speedMin = 0, speedMax = 0;
    float direction = -90;                           // degrees, 0 = right, -90 = up (screen y grows down)
    float spread = 360;                              // degrees around direction
    float gravityX = 0, gravityY = 0;                // units / s^2
    float drag = 0;                                  // velocity damping per second
    std::vector<ColorKey> colors;                    // over life, t 0..1
    std::vector<SizeKey> sizes;                      // over life, t 0..1, design units
    float sizeVariance = 0;                          // 0..1 random scale per particle
    float rotationMin = 0, rotationMax = 0;          // degrees at birth
    float angularSpeedMin = 0, angularSpeedMax = 0;  // degrees / s
    std::string textureFile;                         // relative to res/ (SVG or PNG); empty = builtin
    BuiltinTexture builtin = BuiltinTexture::SoftCircle;
    Blend blend = Blend::Normal;
    bool worldSpace = false;
    int maxParticles = 0;  // capacity; derived from rate/bursts/life when 0

    // Parses a definition; nullopt with `error` set when the JSON is unusable.
    static std::optional<ParticleDef> FromJson(std::string_view json, std::string& error);
    Color ColorAt(float t) const;
    float SizeAt(float t) const;
    int Capacity() const;
};

}  // namespace gui
