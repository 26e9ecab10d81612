/*
 * Derives a uniform scale and a centring offset from the design size and the window's pixel size.
 * All functions share one static state: SetContentScale changes its inputs, and UpdatePixelSize
 * must run afterwards before scale and offsets reflect them.
 */
#include "gui/scene/UIContentScaler.h"

#include <algorithm>

namespace gui {
namespace {
struct ScalerState {
    int designWidth = 720;
    int designHeight = 1280;
    ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
};
ScalerState& State() {
    static ScalerState state;
    return state;
}
}  // namespace

void UIContentScaler::SetContentScale(int designWidth, int designHeight, ScreenMatchMode mode) {
    ScalerState& s = State();
    // At least 1, because UpdatePixelSize divides by these.
    s.designWidth = std::max(1, designWidth);
    s.designHeight = std::max(1, designHeight);
    s.mode = mode;
}

void UIContentScaler::UpdatePixelSize(int pixelWidth, int pixelHeight) {
    ScalerState& s = State();
    // An empty drawable keeps the previous scale and offsets.
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    const float sx = static_cast<float>(pixelWidth) / static_cast<float>(s.designWidth);
    const float sy = static_cast<float>(pixelHeight) / static_cast<float>(s.designHeight);
    switch (s.mode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // The smaller ratio fits the whole canvas. For 720 x 1280 on 1080 x 2400 pixels, the
            // ratios are 1.5 and 1.875, so the scale is 1.5 and offsetY is (2400 - 1920) / 2 =
            // 240.
            s.scale = std::min(sx, sy);
            break;
        case ScreenMatchMode::MatchWidth:
            s.scale = sx;
            break;
        case ScreenMatchMode::MatchHeight:
            s.scale = sy;
            break;
    }
    // Negative when the scaled canvas exceeds the window, which crops both sides equally.
    s.offsetX = (static_cast<float>(pixelWidth) - s.scale * static_cast<float>(s.designWidth)) * 0.5f;
    s.offsetY = (static_cast<float>(pixelHeight) - s.scale * static_cast<float>(s.designHeight)) * 0.5f;
}

float UIContentScaler::scaleFactor() {
    return State().scale;
}
int UIContentScaler::designWidth() {
    return State().designWidth;
}
int UIContentScaler::designHeight() {
    return State().designHeight;
}
float UIContentScaler::offsetX() {
    return State().offsetX;
}
float UIContentScaler::offsetY() {
    return State().offsetY;
}

}  // namespace gui
