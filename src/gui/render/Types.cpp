/*
 * Parses hex colour strings and builds, combines and applies 2D affine transforms, all as plain
 * values without shared state.
 */
#include "gui/render/Types.h"

#include <cmath>

namespace gui {

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    uint8_t bytes[4] = {};
    // Checking every digit first means the conversions below never see -1.
    for (char ch : text)
        if (HexDigit(ch) < 0) return std::nullopt;
    if (text.size() == 3) {
        Color c;
        // Times 17 repeats the digit: "#F80" gives 255, 136, 0, the same as "#FF8800".
        c.r = uint8_t(HexDigit(text[0]) * 17);
        c.g = uint8_t(HexDigit(text[1]) * 17);
        c.b = uint8_t(HexDigit(text[2]) * 17);
        return c;
    }
    for (size_t i = 0; i < text.size() / 2; ++i)
        bytes[i] = uint8_t(HexDigit(text[2 * i]) * 16 + HexDigit(text[2 * i + 1]));
    if (text.size() == 6) return Color{bytes[0], bytes[1], bytes[2], 255};
    return Color{bytes[1], bytes[2], bytes[3], bytes[0]};  // #AARRGGBB
}

Affine Affine::Identity() {
    return Affine{};
}

Affine Affine::Translate(float x, float y) {
    return Affine{1, 0, 0, 1, x, y};
}

Affine Affine::Scale(float sx, float sy) {
    return Affine{sx, 0, 0, sy, 0, 0};
}

Affine Affine::Rotate(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    // A quarter turn sends (1, 0) to (0, 1), which is clockwise where y grows downwards.
    return Affine{cs, sn, -sn, cs, 0, 0};
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    // The other translation passes through this matrix's linear part: Scale(2, 2) * Translate(5,
    // 0) has tx 10, the reverse order has tx 5.
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

void Affine::Apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
}

}  // namespace gui
