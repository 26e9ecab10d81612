#pragma once
// A package image with a tint colour and an optional fill (horizontal, vertical, radial).
#include <filesystem>

#include "gui/render/Renderer.h"
#include "gui/scene/GObject.h"
#include "gui/widgets/ImageSource.h"

namespace gui {

using FillMethod = Renderer::FillMethod;

class GImage : public GObject {
  public:
    const char* typeName() const override { return "image"; }
    void SetImageFile(const std::filesystem::path& file) { source_.SetFile(file); }
    const std::filesystem::path& imageFile() const { return source_.file(); }
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

  protected:
    void DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) override;

  private:
    ImageSource source_;
    Color color_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
};

// Tint used for grayed (disabled) images: textures cannot be desaturated per pixel here, so they dim.
inline Color GrayedTint(Color c) {
    return Multiply(GrayOf(c), Color{200, 200, 200, 255});
}

}  // namespace gui
