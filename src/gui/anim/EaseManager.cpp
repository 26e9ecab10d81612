/*
 * Computes easing curves and looks them up by name. Evaluate clamps the time and picks a formula
 * per curve, with the bounce in a helper of its own; Parse maps a text name to the enum value that
 * Evaluate takes. Neither keeps state between calls.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "gui/anim/EaseType.h"

namespace gui {
namespace {
constexpr float kBack = 1.70158f;

// Four parabolas of equal curvature, meeting at the height 1; the added constants are the lowest
// points of the last three. At t = 0.5 the second applies: t becomes about -0.0455, its square
// times 7.5625 is 0.0156, and the result is 0.7656.
float BounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float EaseManager::Evaluate(EaseType ease, float t) {
    // Time past the end holds the final value: 1.2 is treated as 1.
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case EaseType::Linear:
            return t;
        case EaseType::QuadIn:
            return t * t;
        case EaseType::QuadOut:
            return t * (2 - t);
        case EaseType::QuadInOut:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case EaseType::CubicIn:
            return t * t * t;
        case EaseType::CubicOut: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case EaseType::CubicInOut: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case EaseType::SineIn:
            return 1 - std::cos(t * pi / 2);
        case EaseType::SineOut:
            return std::sin(t * pi / 2);
        case EaseType::SineInOut:
            return -0.5f * (std::cos(pi * t) - 1);
        case EaseType::BackIn:
            // Dips below zero first: at t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((kBack + 1) * t - kBack);
        case EaseType::BackOut: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case EaseType::BackInOut: {
            const float s = kBack * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case EaseType::BounceOut:
            return BounceOut(t);
        case EaseType::ElasticOut: {
            // The ends are returned exactly; at t = 1 the formula below would give about 1.0005
            // and leave the target slightly missed.
            if (t == 0 || t == 1) return t;
            const float p = 0.3f;
            return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * pi) / p) + 1;
        }
    }
    return t;
}

// Names must match exactly, lower case and hyphens included; an unknown name gives nullopt, so the
// fallback is the caller's choice.
std::optional<EaseType> EaseManager::Parse(std::string_view name) {
    static constexpr std::pair<std::string_view, EaseType> kNames[] = {
        {"linear", EaseType::Linear},           {"quad-in", EaseType::QuadIn},
        {"quad-out", EaseType::QuadOut},        {"quad-in-out", EaseType::QuadInOut},
        {"cubic-in", EaseType::CubicIn},        {"cubic-out", EaseType::CubicOut},
        {"cubic-in-out", EaseType::CubicInOut}, {"sine-in", EaseType::SineIn},
        {"sine-out", EaseType::SineOut},        {"sine-in-out", EaseType::SineInOut},
        {"back-in", EaseType::BackIn},          {"back-out", EaseType::BackOut},
        {"back-in-out", EaseType::BackInOut},   {"bounce-out", EaseType::BounceOut},
        {"elastic-out", EaseType::ElasticOut},
    };
    for (const auto& [n, e] : kNames) {
        if (n == name) return e;
    }
    return std::nullopt;
}

}  // namespace gui
