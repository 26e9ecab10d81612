#pragma once
// The root of the UI: the design canvas every window, popup and drag agent hangs from.
#include "gui/scene/GComponent.h"

namespace gui {

class GRoot : public GComponent {
  public:
    static GRoot& inst();
    const char* typeName() const override { return "root"; }
    // The object under the finger (the last hit test of the stage), or null.
    GObject* touchTarget() const;
    // Draws every render layer of the tree into the renderer's target of the given pixel size.
    void DrawAll(Renderer& renderer, int pixelWidth, int pixelHeight);

  private:
    GRoot();
};

}  // namespace gui
