#include "ui/widgets/BezierPath.h"

#include <cmath>

namespace game {

std::vector<Vector2> BezierPath::Points(Vector2 start, Vector2 control, Vector2 end, int count) {
    std::vector<Vector2> out;
    Points(start, control, end, count, out);
    return out;
}

void BezierPath::Points(Vector2 start, Vector2 control, Vector2 end, int count, std::vector<Vector2>& out) {
    out.clear();
    if (count < 1) return;
    out.resize(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float u = 1 - t;
        const float a = u * u, b = 2 * u * t, c = t * t;
        out[static_cast<size_t>(i - 1)] = {a * start.x + b * control.x + c * end.x,
                                           a * start.y + b * control.y + c * end.y};
    }
    // The last sample is the end exactly, so a flight that snaps onto it lands on its target.
    out.back() = end;
}

Vector2 BezierPath::Control(Vector2 start, Vector2 end, float along, float bend) {
    const Vector2 mid{(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f};
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < 0.00001f) return mid;
    const float ux = dx / length, uy = dy / length;
    // The normal is the direction turned a quarter turn clockwise: (x, y) -> (y, -x).
    return {mid.x + along * ux + bend * uy, mid.y + along * uy - bend * ux};
}

}  // namespace game
