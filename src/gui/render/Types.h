#pragma once
// Value types shared by the draw services: colours, rectangles and 2D affine transforms.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace gui {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    // "#RRGGBB", "#AARRGGBB" or "#RGB"; nullopt for anything else.
    static std::optional<Color> Parse(std::string_view text);
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine Identity();
    static Affine Translate(float x, float y);
    static Affine Scale(float sx, float sy);
    static Affine Rotate(float radians);
    // (this * other) applies `other` first, then `this`.
    Affine operator*(const Affine& other) const;
    void Apply(float x, float y, float& ox, float& oy) const;
    bool operator==(const Affine&) const = default;
};

class Texture;  // opaque, owned by TextureCache (ref-counted handle below)
using TextureRef = std::shared_ptr<Texture>;

}  // namespace gui
