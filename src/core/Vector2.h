#pragma once

namespace game {

// A point or offset in UI units.
struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
};

}  // namespace game
