/*
 * Resolves an address to an image file and its natural size, or accepts a ready texture, then fits
 * the content into the box when drawing. SetURL and SetTexture each clear what the other had set,
 * so only one source is active. ContentRect works out the fitted rectangle from the natural size
 * and the fill mode, and DrawContent paints into it.
 */
#include "gui/widgets/GLoader.h"

#include <algorithm>

#include "gui/package/UIPackage.h"
#include "gui/render/TextureCache.h"
#include "platform/Log.h"

namespace gui {

void GLoader::SetURL(std::string_view url) {
    // Setting the same address again does no work, which also means a failed one is not retried or
    // logged again.
    if (url == url_) return;
    url_.assign(url);  // in place: icons change at every move
    // A texture set by code would win in DrawContent, so it must go before the new address can
    // show. Zeroing the size here means the failure exits below report no content.
    texture_.reset();
    naturalWidth_ = naturalHeight_ = 0;
    if (url_.empty()) {
        source_.Clear();
        return;
    }
    if (url_.starts_with("ui://")) {
        const PackageItem* item = UIPackage::GetItemByURL(url_);
        if (!item || item->kind != PackageItemKind::Image) {
            if (item) platform::Log::Warn("UI: loader '" + name() + "': " + url_ + " is not an image");
            source_.Clear();
            return;  // GetItemByURL logged the unknown address
        }
        // Package images take their size from the package entry, so the file is not measured here.
        naturalWidth_ = item->width;
        naturalHeight_ = item->height;
        source_.SetFile(item->file);
        return;
    }
    const std::filesystem::path file =
        url_.starts_with("file://") ? std::filesystem::path(url_.substr(7)) : std::filesystem::path(url_);
    int w = 0, h = 0;
    TextureCache::Instance().NaturalSize(file, w, h);
    if (w <= 0 || h <= 0) {
        platform::Log::Warn("UI: loader '" + name() + "': cannot read image " + file.string());
        source_.Clear();
        return;
    }
    naturalWidth_ = static_cast<float>(w);
    naturalHeight_ = static_cast<float>(h);
    source_.SetFile(file);
}

void GLoader::SetTexture(TextureRef texture, int naturalWidth, int naturalHeight) {
    // Forgetting the address lets a later SetURL with the same one load it again.
    url_.clear();
    source_.Clear();
    texture_ = std::move(texture);
    naturalWidth_ = static_cast<float>(naturalWidth);
    naturalHeight_ = static_cast<float>(naturalHeight);
}

void GLoader::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void GLoader::ContentRect(float& x, float& y, float& w, float& h) const {
    w = naturalWidth_;
    h = naturalHeight_;
    // With no natural size there are no proportions to keep, so the content takes the whole box.
    if (w <= 0 || h <= 0) {
        w = width();
        h = height();
    } else {
        const float sx = width() / w, sy = height() / h;
        switch (fill_) {
            case LoaderFill::None:
                break;
            case LoaderFill::Scale: {
                // The smaller factor keeps the whole image visible: 100 by 50 in a 200 by 200 box
                // has factors 2 and 4, giving 200 by 100.
                const float s = std::min(sx, sy);
                w *= s;
                h *= s;
                break;
            }
            case LoaderFill::ScaleMatchHeight:
                w *= sy;
                h *= sy;
                break;
            case LoaderFill::ScaleMatchWidth:
                w *= sx;
                h *= sx;
                break;
            case LoaderFill::ScaleFree:
                w = width();
                h = height();
                break;
            case LoaderFill::ScaleNoBorder: {
                // The larger factor covers the box: the same image becomes 400 by 200, and x below
                // comes out as -100.
                const float s = std::max(sx, sy);
                w *= s;
                h *= s;
                break;
            }
        }
    }
    // Centred in the box.
    x = (width() - w) * 0.5f;
    y = (height() - h) * 0.5f;
}

void GLoader::DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {
    float x, y, w, h;
    ContentRect(x, y, w, h);
    if (w <= 0 || h <= 0) return;
    // The source is asked for the fitted size, not the box size, since that is what gets drawn.
    const TextureRef& tex = texture_ ? texture_ : source_.Get(w, h, ctx.contentScale);
    if (!tex) return;
    const Affine m = toScreen * Affine::Translate(x, y);
    const Color tint = grayed ? GrayedTint(color_) : color_;
    if (fillMethod_ == FillMethod::None) {
        ctx.renderer.DrawTexture(tex, Rect{}, m, w, h, tint, alpha);
    } else {
        ctx.renderer.DrawTextureFilled(tex, m, w, h, tint, alpha, fillMethod_, fillAmount_);
    }
}

}  // namespace gui
