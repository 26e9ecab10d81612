#pragma once
// Maps the 720 x 1280 design canvas onto the pixels of the window: one uniform scale factor
// (pixels per design unit) and the letterbox offset that centres the canvas.

namespace gui {

enum class ScreenMatchMode { MatchWidthOrHeight, MatchWidth, MatchHeight };

class UIContentScaler {
  public:
    static void SetContentScale(int designWidth, int designHeight, ScreenMatchMode mode);
    // Called with the drawable size in pixels before each frame is drawn.
    static void UpdatePixelSize(int pixelWidth, int pixelHeight);

    static float scaleFactor();  // pixels per design unit (1 before the first frame)
    static int designWidth();
    static int designHeight();
    static float offsetX();  // pixels of letterbox left of the canvas
    static float offsetY();  // pixels of letterbox above the canvas
};

}  // namespace gui
