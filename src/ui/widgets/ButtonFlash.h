#pragma once
// A white band that sweeps over an image now and then (the flash on call-to-action buttons). It
// sits just above the image among its siblings, follows the image's place, size, alpha and
// visibility, and draws clipped to the image's rectangle.
#include "gui/scene/GObject.h"
#include "ui/widgets/ButtonFlashMaterial.h"

namespace game {

class ButtonFlash final : public gui::GObject {
  public:
    ButtonFlash(gui::GObject& image, ButtonFlashMaterial material);
    const char* typeName() const override { return "graph"; }

    const ButtonFlashMaterial& material() const { return material_; }
    gui::GObject* image() const { return image_.get(); }
    // Where the band is at a time: 0..1 across the image while sweeping, < 0 while resting.
    float SweepAt(double timeSec) const;

    GObject* HitTest(gui::Vec2) override { return nullptr; }
    void Draw(gui::DrawContext& ctx, const gui::Affine& parentToScreen, float parentAlpha,
              bool parentGrayed) override;

  private:
    gui::ObjectRef image_;
    ButtonFlashMaterial material_;
};

}  // namespace game
