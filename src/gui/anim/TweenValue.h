#pragma once
// The value a tween produces: up to four floats (x, y for 2D; x..w as r, g, b, a for colours).
#include <algorithm>
#include <cstdint>

#include "gui/render/Types.h"
#include "gui/scene/Vec2.h"

namespace gui {

struct TweenValue {
    float x = 0, y = 0, z = 0, w = 0;

    static TweenValue Of(float v) { return {v, 0, 0, 0}; }
    static TweenValue Of(Vec2 v) { return {v.x, v.y, 0, 0}; }
    static TweenValue Of(Color c) { return {float(c.r), float(c.g), float(c.b), float(c.a)}; }
    Vec2 vec2() const { return {x, y}; }
    Color color() const {
        auto ch = [](float f) { return static_cast<uint8_t>(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
        return Color{ch(x), ch(y), ch(z), ch(w)};
    }
    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
};

}  // namespace gui
