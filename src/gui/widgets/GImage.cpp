/*
 * Draws a tinted texture stretched over the object's box, either whole or partly according to the
 * fill method and amount. An empty box or a missing texture draws nothing.
 */
#include "gui/widgets/GImage.h"

#include <algorithm>

namespace gui {

void GImage::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void GImage::DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {
    if (width() <= 0 || height() <= 0) return;
    // The texture is requested for the current box size and content scale.
    const TextureRef& tex = source_.Get(width(), height(), ctx.contentScale);
    if (!tex) return;
    const Color tint = grayed ? GrayedTint(color_) : color_;
    if (fillMethod_ == FillMethod::None) {
        ctx.renderer.DrawTexture(tex, Rect{}, toScreen, width(), height(), tint, alpha);
    } else {
        ctx.renderer.DrawTextureFilled(tex, toScreen, width(), height(), tint, alpha, fillMethod_,
                                       fillAmount_);
    }
}

}  // namespace gui
