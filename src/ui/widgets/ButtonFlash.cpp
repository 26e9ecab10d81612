#include "ui/widgets/ButtonFlash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "gui/Gui.h"
#include "platform/Platform.h"

namespace game {

ButtonFlash::ButtonFlash(gui::GObject& image, ButtonFlashMaterial material)
    : image_(image.ref()), material_(std::move(material)) {
    SetName(image.name() + "_flash");
    SetTouchable(false);
}

float ButtonFlash::SweepAt(double timeSec) const {
    const double loop = std::max(0.1f, material_._LoopTime);
    const double sweep = std::max(0.1, loop - std::max(0, material_._Interval));
    const double t = std::fmod(std::max(0.0, timeSec), loop);
    if (t >= sweep) return -1;
    return static_cast<float>(t / sweep);
}

void ButtonFlash::Draw(gui::DrawContext& ctx, const gui::Affine& parentToScreen, float parentAlpha,
                       bool /*parentGrayed*/) {
    gui::GObject* img = image_.get();
    if (!visible() || img == nullptr || !img->visible() || img->grayed()) return;
    const int layer = img->renderLayer() >= 0 ? img->renderLayer() : ctx.inheritedLayer;
    if (layer != ctx.layer) return;
    const float alpha = parentAlpha * img->alpha() * this->alpha();
    if (alpha <= 0.002f) return;
    const float p = SweepAt(platform::Time::frameTime());
    if (p < 0) return;

    const float w = img->width(), h = img->height();
    if (w <= 0 || h <= 0) return;
    const gui::Affine toScreen = parentToScreen * img->LocalMatrix();

    // Band line along the angle (y up in the art's terms, so flip y for the screen); the band moves
    // along its normal, from fully left of the image to fully right of it.
    const float rad = static_cast<float>(material_._Angle) * 3.14159265f / 180.0f;
    const float lx = std::cos(rad), ly = -std::sin(rad);
    float nx = -ly, ny = lx;
    if (nx < 0) nx = -nx, ny = -ny;
    const float core = std::max(1.0f, material_._Width * w);
    float lo = 1e9f, hi = -1e9f;
    for (auto [cx, cy] : std::array<std::pair<float, float>, 4>{{{0, 0}, {w, 0}, {0, h}, {w, h}}}) {
        const float d = cx * nx + cy * ny;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    const float glow = core * 3;
    const float centre = lo - glow + (hi - lo + 2 * glow) * p;
    const float reach = w + h;

    gui::Renderer& r = ctx.renderer;
    r.PushClip(toScreen, w, h);
    auto band = [&](float half, float a) {
        const float ox = nx * centre, oy = ny * centre;
        const std::array<float, 8> quad{ox - nx * half - lx * reach, oy - ny * half - ly * reach,
                                        ox + nx * half - lx * reach, oy + ny * half - ly * reach,
                                        ox + nx * half + lx * reach, oy + ny * half + ly * reach,
                                        ox - nx * half + lx * reach, oy - ny * half + ly * reach};
        r.FillPolygon(toScreen, quad, material_._FlashColor, alpha * a);
    };
    // The rest of the image takes _MainColor (clear by default); the band is a soft glow around a
    // bright core of _FlashColor.
    if (material_._MainColor.a > 0)
        r.FillRect(toScreen, w, h, material_._MainColor, alpha * material_._MainColor.a / 255.0f);
    band(glow, 0.12f);
    band(core * 1.8f, 0.2f);
    band(core, 0.45f);
    r.PopClip();
}

}  // namespace game
