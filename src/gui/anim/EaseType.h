#pragma once
// Easing curves: pure functions of normalised time, unit-tested.
#include <optional>
#include <string_view>

namespace gui {

enum class EaseType {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceOut,
    ElasticOut,
};

class EaseManager {
  public:
    // t in [0, 1] -> eased progress (0 at 0, 1 at 1; back and elastic overshoot in between).
    static float Evaluate(EaseType ease, float t);
    // "linear", "quad-in", "quad-out", "quad-in-out", "cubic-...", "sine-...", "back-...",
    // "bounce-out", "elastic-out".
    static std::optional<EaseType> Parse(std::string_view name);
};

}  // namespace gui
