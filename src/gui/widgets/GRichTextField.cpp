/*
 * Turns text with inline markup into styled runs and image runs, then measures, lays out and draws
 * them through the plain text field's machinery. The runs are a cache that Reparse renews when the
 * text or the field's style has changed, and measuring, relayout and runs() pass through it first.
 * The wrap width is written into those cached runs before a layout. Relayout also notes where the
 * images fell, and DrawContent paints them after the text.
 */
#include "gui/widgets/GRichTextField.h"

#include <charconv>

#include "gui/package/UIPackage.h"
#include "gui/render/Renderer.h"
#include "gui/scene/UIContentScaler.h"

namespace gui {
namespace {
// Reads name='value' or name="value" from an <img .../> tag body.
std::string_view AttrOf(std::string_view tag, std::string_view name) {
    // A hit on the name without an equals sign and a quoted value is passed over. An empty view
    // means either a missing attribute or an empty value.
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p < tag.size() && (tag[p] == '\'' || tag[p] == '"')) {
                const char q = tag[p];
                const size_t end = tag.find(q, p + 1);
                if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
            }
        }
        at = p;
    }
    return {};
}
}  // namespace

std::vector<TextRun> GRichTextField::ParseMarkup(std::string_view s, const TextStyle& base) {
    std::vector<TextRun> runs;
    // The base style stays at the bottom, so stack holds one entry more than open and back() is
    // valid throughout.
    std::vector<TextStyle> stack{base};
    std::vector<std::string> open;  // tag names, for matching closes
    std::string pending;
    // Gathered text takes the style on top of the stack, so this has to run before a push, a pop
    // or an image.
    auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back(TextRun{std::move(pending), stack.back(), {}, 0, 0});
        pending.clear();
    };
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '[') {
            const size_t end = s.find(']', i);
            if (end != std::string_view::npos) {
                std::string_view tag = s.substr(i + 1, end - i - 1);
                bool handled = false;
                if (!tag.empty() && tag[0] == '/') {
                    const std::string_view name = tag.substr(1);
                    // A close counts when it names the innermost open tag: in [b][i]x[/b] it meets
                    // i and stays in the text.
                    if (!open.empty() && open.back() == name) {
                        flush();
                        open.pop_back();
                        stack.pop_back();
                        handled = true;
                    }
                } else {
                    TextStyle st = stack.back();
                    const size_t eq = tag.find('=');
                    const std::string_view name = tag.substr(0, eq);
                    const std::string_view value =
                        eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
                    bool ok = true;
                    if (name == "color") {
                        if (auto col = Color::Parse(value))
                            st.color = *col;
                        else
                            ok = false;
                    } else if (name == "size") {
                        float v = 0;
                        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                        // The number must fill the whole value: 24 passes, while 24px leaves the
                        // tag as typed.
                        if (ec == std::errc() && p == value.data() + value.size() && v > 0 && v < 1000)
                            st.size = v;
                        else
                            ok = false;
                    } else if (name == "b" && value.empty()) {
                        st.bold = true;
                    } else if (name == "i" && value.empty()) {
                        st.italic = true;
                    } else if (name == "u" && value.empty()) {
                        st.underline = true;
                    } else {
                        ok = false;
                    }
                    if (ok) {
                        flush();
                        stack.push_back(st);
                        open.emplace_back(name);
                        handled = true;
                    }
                }
                // An unhandled bracket adds just its '[' and the scan resumes at the next
                // character. In [[b] the first try reads the tag as [b and fails, the second finds
                // b.
                if (handled) {
                    i = end + 1;
                    continue;
                }
            }
        } else if (c == '<' && s.substr(i, 4) == "<img") {
            const size_t end = s.find('>', i);
            if (end != std::string_view::npos) {
                const std::string_view tag = s.substr(i, end - i + 1);
                const std::string_view src = AttrOf(tag, "src");
                // The tag is consumed even when src names no image item; the text is then split
                // here but no run is added.
                flush();
                if (const PackageItem* item = UIPackage::GetItemByURL(src);
                    item && item->kind == PackageItemKind::Image) {
                    TextRun run;
                    run.style = stack.back();
                    run.imageFile = item->file;
                    run.imageWidth = item->width;
                    run.imageHeight = item->height;
                    float v = 0;
                    const std::string_view w = AttrOf(tag, "width"), h = AttrOf(tag, "height");
                    // Each attribute replaces its own side of the item's size, so a width alone
                    // does not scale the height. Parsing stops at the first foreign character:
                    // 32px counts as 32.
                    if (!w.empty() && std::from_chars(w.data(), w.data() + w.size(), v).ec == std::errc())
                        run.imageWidth = v;
                    if (!h.empty() && std::from_chars(h.data(), h.data() + h.size(), v).ec == std::errc())
                        run.imageHeight = v;
                    runs.push_back(std::move(run));
                }
                i = end + 1;
                continue;
            }
        }
        pending.push_back(c);
        ++i;
    }
    flush();
    return runs;
}

void GRichTextField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    // Set before MarkChanged, which may measure at once through ApplyAutoSize and would otherwise
    // see the old runs.
    runsDirty_ = true;
    MarkChanged();
}

void GRichTextField::Reparse() {
    // The base class setters change style_ without touching runsDirty_, so the style is compared
    // too.
    if (!runsDirty_ && runsStyle_ == style_) return;
    runs_ = ParseMarkup(text_, style_);
    runsStyle_ = style_;
    runsDirty_ = false;
}

const std::vector<TextRun>& GRichTextField::runs() {
    Reparse();
    return runs_;
}

void GRichTextField::MeasureWrapped(float maxWidth, float& width, float& height) {
    Reparse();
    // Overwrites the width in the cached runs, which is why MeasureText and Relayout set theirs
    // after PrepareShrinkWrap, a caller of this method.
    for (TextRun& r : runs_) r.style.maxWidth = maxWidth;
    const TextLayout::Result& r = TextLayout::Layout(runs_, UIContentScaler::scaleFactor());
    width = r.width;
    height = r.height;
}

void GRichTextField::MeasureText(float& width, float& height) {
    Reparse();
    PrepareShrinkWrap();
    const TextStyle ls = LayoutStyle();
    for (TextRun& r : runs_) r.style.maxWidth = ls.maxWidth;
    const TextLayout::Result& r = TextLayout::Layout(runs_, UIContentScaler::scaleFactor());
    width = r.width;
    height = r.height;
}

void GRichTextField::Relayout(float contentScale) {
    Reparse();
    PrepareShrinkWrap();
    const TextStyle ls = LayoutStyle();
    for (TextRun& r : runs_) r.style.maxWidth = ls.maxWidth;
    const TextLayout::Result& r = TextLayout::Layout(runs_, contentScale);
    texture_ = r.texture;
    textWidth_ = r.width;
    textHeight_ = r.height;
    measured_ = true;
    // Sources already there survive the resize, and SetFile ignores an unchanged file, so the same
    // images in the same order keep their textures.
    images_.resize(r.images.size());
    for (size_t i = 0; i < r.images.size(); ++i) {
        images_[i].source.SetFile(r.images[i].file);
        images_[i].x = r.images[i].x;
        images_[i].y = r.images[i].y;
        images_[i].w = r.images[i].w;
        images_[i].h = r.images[i].h;
    }
}

void GRichTextField::DrawContent(DrawContext& ctx, const Affine& toScreen, float alpha, bool grayed) {
    // Comes first because it may call Relayout, which fills images_ and the text size used below.
    DrawLaidOut(ctx, toScreen, alpha, grayed);
    if (images_.empty()) return;
    // Image positions count from the corner of the text block, so its alignment offset is added:
    // centred text 120 wide in a 200 wide field starts at 40, and an image at 10 lands at 50.
    float x = 0, y = 0;
    if (style_.align == HAlign::Center) x = (width() - textWidth_) * 0.5f;
    if (style_.align == HAlign::Right) x = width() - textWidth_;
    if (style_.valign == VAlign::Middle) y = (height() - textHeight_) * 0.5f;
    if (style_.valign == VAlign::Bottom) y = height() - textHeight_;
    for (InlineImage& img : images_) {
        const TextureRef& tex = img.source.Get(img.w, img.h, ctx.contentScale);
        if (!tex) continue;
        ctx.renderer.DrawTexture(tex, Rect{}, toScreen * Affine::Translate(x + img.x, y + img.y), img.w,
                                 img.h, grayed ? Color{200, 200, 200, 255} : Color{}, alpha);
    }
}

}  // namespace gui
