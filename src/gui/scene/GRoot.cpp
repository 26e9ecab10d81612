#include "gui/scene/GRoot.h"

#include "gui/events/Stage.h"
#include "gui/render/Renderer.h"
#include "gui/scene/RenderLayers.h"
#include "gui/scene/UIContentScaler.h"

namespace gui {

GRoot& GRoot::inst() {
    // Never destroyed: objects destroyed during process exit may still ask for the root.
    static GRoot* root = new GRoot();
    return *root;
}

GRoot::GRoot() {
    SetName("GRoot");
    SetOpaque(false);
    SetSize(static_cast<float>(UIContentScaler::designWidth()),
            static_cast<float>(UIContentScaler::designHeight()));
}

GObject* GRoot::touchTarget() const {
    return Stage::inst().touchTarget();
}

void GRoot::DrawAll(Renderer& renderer, int pixelWidth, int pixelHeight) {
    UIContentScaler::UpdatePixelSize(pixelWidth, pixelHeight);
    SetSize(static_cast<float>(UIContentScaler::designWidth()),
            static_cast<float>(UIContentScaler::designHeight()));
    const float s = UIContentScaler::scaleFactor();
    const Affine toScreen =
        Affine::Translate(UIContentScaler::offsetX(), UIContentScaler::offsetY()) * Affine::Scale(s, s);
    DrawContext ctx{renderer, s, 0, 0, toScreen};
    for (int layer : RenderLayers::Used()) {
        ctx.layer = layer;
        ctx.inheritedLayer = 0;
        // The root's own transform is identity; its children draw straight into the canvas.
        DrawChildren(ctx, toScreen, 1.0f, false);
    }
    renderer.EndFrame();
}

}  // namespace gui
