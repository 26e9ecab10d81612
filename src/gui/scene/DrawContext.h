#pragma once
// State shared by one frame's draw walk.
#include "gui/render/Types.h"

namespace gui {

class Renderer;

struct DrawContext {
    Renderer& renderer;
    float contentScale = 1;  // pixels per design unit, for crisp rasterisation of text and SVG
    int layer = 0;           // the render layer this pass draws
    int inheritedLayer = 0;  // effective layer of the object whose children are being drawn
    Affine rootToScreen;     // GRoot's space to canvas pixels (world-space particles)
};

}  // namespace gui
