#pragma once
// The views of the simulated banners: a house-ad strip (top or bottom) and a medium rectangle.
// They sit above the game's windows and under a full-screen ad, and take no touches: on the
// desktop a banner leads nowhere, and the game's buttons under its edge stay usable.
#include "gui/Gui.h"
#include "services/SimAdNetwork.h"

namespace game {

class AdBannerView {
  public:
    static constexpr int kRenderLayer = 18;
    static constexpr float kBannerHeight = 120;
    // The medium rectangle's 300 x 250 device units at 1.8 design units each (the view is drawn
    // at 600 x 500 and scaled).
    static constexpr float kMediumRectScale = 0.9f;
    static constexpr float kMediumRectWidth = 600 * kMediumRectScale;
    static constexpr float kMediumRectHeight = 500 * kMediumRectScale;
    // Room left above a medium rectangle at the top (the status bar) and below one at the bottom.
    static constexpr float kMediumRectMargin = 100;

    // A new view on GRoot (hidden), or null with one log line when the package lacks it.
    static gui::GObject* Create(bool mediumRect, AdSource source);
    static void Place(gui::GObject& view, bool mediumRect, BannerPosition position);
};

}  // namespace game
