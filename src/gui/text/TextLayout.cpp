/*
 * Caches laid-out text and its texture, keyed by content, style and scale. A lookup hashes the
 * request, compares candidates in full and, on a miss, has the shaper position the glyphs and the
 * rasteriser paint them. Measure stores entries with a size but no texture, and a later Layout at
 * the same scale fills in the texture. Purge drops what has not been requested since the previous
 * purge, so returned results must not be held across it. All of this lives in one shared State.
 */
#include "gui/text/TextLayout.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "gui/render/Texture.h"
#include "gui/render/TextureCache.h"
#include "gui/text/TextRasterizer.h"
#include "gui/text/TextShaper.h"
#include "platform/Log.h"

namespace gui {

namespace {

// The result depends on the order of the calls, so the places that hash the same request must mix
// the same values in the same sequence.
void Mix(size_t& h, size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

size_t HashColor(Color c) {
    return (size_t(c.r) << 24) | (size_t(c.g) << 16) | (size_t(c.b) << 8) | c.a;
}

size_t HashFloat(float f) {
    return std::hash<float>{}(f);
}

size_t HashStyle(const TextStyle& s) {
    size_t h = std::hash<std::string>{}(s.font);
    Mix(h, HashFloat(s.size));
    Mix(h, HashColor(s.color));
    // Packs the flags and alignments into one value: bold with underline is 1 | 4 = 5. Align
    // starts at bit 5 and valign at bit 8, which leaves three bits for align.
    Mix(h, size_t(s.bold) | size_t(s.italic) << 1 | size_t(s.underline) << 2 | size_t(s.shadow) << 3 |
               size_t(s.singleLine) << 4 | size_t(s.align) << 5 | size_t(s.valign) << 8);
    Mix(h, HashFloat(s.strokeWidth));
    Mix(h, HashColor(s.strokeColor));
    Mix(h, HashColor(s.shadowColor));
    Mix(h, HashFloat(s.shadowX));
    Mix(h, HashFloat(s.shadowY));
    Mix(h, HashFloat(s.lineSpacing));
    Mix(h, HashFloat(s.maxWidth));
    return h;
}

size_t HashRun(std::string_view text, const TextStyle& style, const std::filesystem::path& image, float w,
               float h) {
    size_t v = std::hash<std::string_view>{}(text);
    Mix(v, HashStyle(style));
    // The size counts only for images. Text runs that differ in those fields alone share a hash
    // and are told apart by the full comparison.
    if (!image.empty()) {
        Mix(v, std::filesystem::hash_value(image));
        Mix(v, HashFloat(w));
        Mix(v, HashFloat(h));
    }
    return v;
}

struct Entry {
    std::vector<TextRun> runs;
    float scale = 0;
    TextLayout::Result result;
    // Starts true so that a new entry survives the first Purge after its creation.
    bool used = true;
    bool measuredOnly = false;  // width/height known, nothing rasterised yet
};

struct State {
    // Entries are held by pointer and stay at one address, so references to their results survive
    // insertions. A multimap is used because different requests can share a hash.
    std::unordered_multimap<size_t, std::unique_ptr<Entry>> entries;
    TextShaper shaper;
    TextRasterizer rasterizer;
    // Working storage that each Build overwrites, so nothing may rely on it after the next one.
    ShapedText shaped;
    int renders = 0;
};

State& Get() {
    static State state;
    return state;
}

// Compares against the exact form a plain text request is stored in, a single run with no image
// and zero image size.
bool SameSingle(const Entry& e, const std::string& text, const TextStyle& style) {
    if (e.runs.size() != 1) return false;
    const TextRun& r = e.runs[0];
    return r.imageFile.empty() && r.imageWidth == 0 && r.imageHeight == 0 && r.text == text &&
           r.style == style;
}

// Characters no font can draw show as empty boxes; say so once per text, so a missing font or a stray
// character in a locale file shows up in the log.
void ReportUnresolved(const Entry& e, int count) {
    static std::unordered_set<std::string> reported;
    std::string text;
    for (const TextRun& r : e.runs) text += r.text;
    if (!reported.insert(text).second) return;
    platform::Log::Warn("missing glyphs: no font draws " + std::to_string(count) + " character(s) of \"" +
                        text + "\"");
}

// Lays out (and, when `render`, rasterises) the runs into `e`.
void Build(Entry& e, bool render) {
    State& st = Get();
    st.shaper.Shape(e.runs, e.scale, st.shaped);
    TextLayout::Result& res = e.result;
    res.texture.reset();
    res.images.clear();
    res.lines = st.shaped.lines;
    res.unresolvedGlyphs = st.shaped.unresolved;
    if (res.unresolvedGlyphs > 0) ReportUnresolved(e, res.unresolvedGlyphs);
    bool empty = st.shaped.glyphs.empty() && st.shaped.images.empty() && st.shaped.underlines.empty();
    // With no lines, or nothing to draw and no width, the size is zero. The flag is still updated,
    // so that a rendered empty text is not seen as stale on every lookup.
    if (st.shaped.lines == 0 || (empty && st.shaped.width <= 0)) {
        res.width = res.height = 0;
        e.measuredOnly = !render;
        return;
    }
    TextRasterizer::Padding pad = TextRasterizer::PaddingFor(st.shaped, e.runs, e.scale);
    // Shaped sizes are in pixels and padding is in design units. A width of 100.2 with padding 2 +
    // 2 at scale 2 gives 108.2, rounded up to 109 px, and is reported as 54.5 units.
    int pxW = int(std::ceil(st.shaped.width + (pad.left + pad.right) * e.scale));
    int pxH = int(std::ceil(st.shaped.height + (pad.top + pad.bottom) * e.scale));
    res.width = float(pxW) / e.scale;
    res.height = float(pxH) / e.scale;
    for (const ShapedBox& img : st.shaped.images) {
        const TextRun& run = e.runs[size_t(img.run)];
        res.images.push_back(TextLayout::Result::Image{run.imageFile, img.x / e.scale + pad.left,
                                                       img.y / e.scale + pad.top, run.imageWidth,
                                                       run.imageHeight});
    }
    e.measuredOnly = !render;
    // Text with width but nothing to paint, such as spaces, keeps its size and gets no texture.
    if (!render || empty) return;
    ++st.renders;
    if (SDL_Surface* s = st.rasterizer.Paint(st.shaped, e.runs, e.scale, pxW, pxH, pad)) {
        res.texture = TextureCache::Instance().FromSurface(s);
        // The texture has been made from the surface by now, and the surface belongs to this
        // function.
        SDL_FreeSurface(s);
    }
}

// A cached texture made for a renderer that is gone (or before there was one) is rendered again.
bool Stale(const Entry& e) {
    if (e.measuredOnly) return true;
    // An entry that was rendered without producing a texture has nothing tied to a renderer, so it
    // is kept as it is.
    if (!e.result.texture) return false;
    return !e.result.texture->sdl() || e.result.texture->owner() != TextureCache::Instance().renderer();
}

// Every Layout hit passes through here, which marks the entry as used and rebuilds it in place
// when needed. The entry keeps its address, but its result can change.
const TextLayout::Result& Finish(Entry& e) {
    e.used = true;
    if (Stale(e)) Build(e, true);
    return e.result;
}

}  // namespace

const TextLayout::Result& TextLayout::Layout(std::span<const TextRun> runs, float contentScale) {
    State& st = Get();
    // Build divides by the scale, so zero and negative values are replaced. This happens before
    // hashing, so they share the entry for scale 1.
    if (contentScale <= 0) contentScale = 1;
    size_t h = 0;
    for (const TextRun& r : runs) Mix(h, HashRun(r.text, r.style, r.imageFile, r.imageWidth, r.imageHeight));
    Mix(h, HashFloat(contentScale));
    auto [lo, hi] = st.entries.equal_range(h);
    for (auto it = lo; it != hi; ++it) {
        Entry& e = *it->second;
        // An equal hash is not proof of a match, so scale and runs are compared in full.
        if (e.scale == contentScale && std::equal(e.runs.begin(), e.runs.end(), runs.begin(), runs.end()))
            return Finish(e);
    }
    auto e = std::make_unique<Entry>();
    e->runs.assign(runs.begin(), runs.end());
    e->scale = contentScale;
    Build(*e, true);
    return st.entries.emplace(h, std::move(e))->second->result;
}

const TextLayout::Result& TextLayout::Layout(const std::string& text, const TextStyle& style,
                                             float contentScale) {
    State& st = Get();
    if (contentScale <= 0) contentScale = 1;
    // Looked up without building a run vector, so a cache hit allocates nothing.
    size_t h = 0;
    // Must give the same hash as the span overload does for one run: start at 0, mix the run, then
    // the scale. Otherwise entries stored by that overload would not be found here.
    Mix(h, HashRun(text, style, {}, 0, 0));
    Mix(h, HashFloat(contentScale));
    auto [lo, hi] = st.entries.equal_range(h);
    for (auto it = lo; it != hi; ++it) {
        Entry& e = *it->second;
        if (e.scale == contentScale && SameSingle(e, text, style)) return Finish(e);
    }
    TextRun run{text, style, {}, 0, 0};
    // On a miss the other overload repeats the lookup, then builds and stores the entry.
    return Layout(std::span<const TextRun>(&run, 1), contentScale);
}

void TextLayout::Measure(const std::string& text, const TextStyle& style, float& width, float& height) {
    State& st = Get();
    // Advances are unhinted, so sizes scale linearly: measuring at one pixel per unit matches any scale.
    constexpr float kScale = 1.0f;
    size_t h = 0;
    Mix(h, HashRun(text, style, {}, 0, 0));
    Mix(h, HashFloat(kScale));
    auto [lo, hi] = st.entries.equal_range(h);
    for (auto it = lo; it != hi; ++it) {
        Entry& e = *it->second;
        // A rendered entry at scale 1 serves just as well as a measured one, since both carry the
        // size.
        if (e.scale == kScale && SameSingle(e, text, style)) {
            e.used = true;
            width = e.result.width;
            height = e.result.height;
            return;
        }
    }
    auto e = std::make_unique<Entry>();
    e->runs.push_back(TextRun{text, style, {}, 0, 0});
    e->scale = kScale;
    // Shapes without painting. The entry stays marked as measured only, so the first Layout to hit
    // it renders the texture.
    Build(*e, false);
    width = e->result.width;
    height = e->result.height;
    st.entries.emplace(h, std::move(e));
}

int TextLayout::rendersThisFrame() {
    return Get().renders;
}

void TextLayout::ResetFrameCounters() {
    Get().renders = 0;
}

// Includes entries that have only been measured and have no texture yet.
int TextLayout::cachedEntries() {
    return int(Get().entries.size());
}

// Mark and sweep over two calls: an entry created before one Purge survives it with its mark
// cleared, and the next Purge erases it unless a Layout or Measure has hit it in between.
void TextLayout::Purge() {
    auto& entries = Get().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second->used) {
            it = entries.erase(it);
        } else {
            it->second->used = false;
            ++it;
        }
    }
}

}  // namespace gui
