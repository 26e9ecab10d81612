#pragma once
// Moves a UI object through a list of points, one linear tween per point.
#include <functional>
#include <memory>
#include <vector>

#include "core/Vector2.h"

namespace gui {
class GObject;
}  // namespace gui

namespace game {

class PathTween {
  public:
    using Points = std::shared_ptr<const std::vector<Vector2>>;

    // Tweens obj to points[index] in secondsPerPoint, then on to the next point; callback after the
    // last one. A flight that cannot start (no object, no points, index outside them) logs one line
    // and ends without the callback; so does one whose object is destroyed on the way.
    static void FlySigle(gui::GObject* obj, Points points, int index, std::function<void()> callback,
                         float secondsPerPoint);
};

}  // namespace game
