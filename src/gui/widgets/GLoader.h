#pragma once
// Shows an icon by package address ("ui://Package/item"), by file path or "file://" URL, or a
// texture handed over by code (downloaded images), fitted into its box by the fill mode.
#include <string>

#include "gui/widgets/GImage.h"

namespace gui {

enum class LoaderFill { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

class GLoader : public GObject {
  public:
    const char* typeName() const override { return "loader"; }
    const std::string& url() const { return url_; }
    // Unknown addresses and missing files: one log line, nothing drawn.
    void SetURL(std::string_view url);
    const std::string& icon() const override { return url_; }
    void SetIcon(std::string_view url) override { SetURL(url); }
    void SetTexture(TextureRef texture, int naturalWidth, int naturalHeight);
    LoaderFill fill() const { return fill_; }
    void SetFill(LoaderFill fill) { fill_ = fill; }
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Size of the loaded content (its natural size), 0 when nothing is loaded.
    float contentWidth() const { return naturalWidth_; }
    float contentHeight() const { return naturalHeight_; }

  protected:
    void DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) override;

  private:
    void ContentRect(float& x, float& y, float& w, float& h) const;
    std::string url_;
    ImageSource source_;
    TextureRef texture_;  // set by code; wins over the URL
    float naturalWidth_ = 0, naturalHeight_ = 0;
    LoaderFill fill_ = LoaderFill::None;
    Color color_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
};

}  // namespace gui
