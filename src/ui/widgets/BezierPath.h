#pragma once
// Samples of a quadratic Bézier curve, shared by the coin flights and the board effects that move
// along a bend.
#include <vector>

#include "core/Vector2.h"

namespace game {

class BezierPath {
  public:
    // B(t) at t = i / count for i = 1 .. count: the start itself is left out, the end comes last.
    // An empty list when count < 1.
    static std::vector<Vector2> Points(Vector2 start, Vector2 control, Vector2 end, int count);
    // Same samples written into `out` (resized to count), so a warm vector is reused without allocating.
    static void Points(Vector2 start, Vector2 control, Vector2 end, int count, std::vector<Vector2>& out);
    // Midpoint + along * unit(end - start) + bend * its normal (x, y) -> (y, -x). Start and end closer
    // than 0.00001 give the midpoint.
    static Vector2 Control(Vector2 start, Vector2 end, float along, float bend);
};

}  // namespace game
