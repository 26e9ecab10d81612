/*
 * Lays out rich text by flattening all runs into one array of code points and working on logical
 * character indices from then on. Shape looks up fonts per run, then Decode fills the array,
 * ChooseFaces gives each character a face, and ShapeParagraph shapes and wraps each
 * newline-separated stretch, handing finished lines to EmitLine. Alignment comes last because it
 * needs the widest line. The steps pass their results through member vectors, so their order is
 * fixed, and an object can serve only one Shape call at a time.
 */
#include "gui/text/TextShaper.h"

#include <algorithm>
#include <cmath>

#include "gui/text/Bidi.h"

namespace gui {

namespace {

constexpr uint32_t kObject = 0xFFFC;  // stands for an inline image in the character stream

hb_unicode_funcs_t* Unicode() {
    return hb_unicode_funcs_get_default();
}

// Tabs need no entry here because Decode has already turned them into spaces.
bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == 0x3000 || cp == 0x00A0 || cp == 0x2009;
}

// Joiners (U+200C, U+200D) and variation selectors count as marks too, so they can stay in the
// font of the character they modify.
bool IsMark(uint32_t cp) {
    auto gc = hb_unicode_general_category(Unicode(), cp);
    return gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
           gc == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || cp == 0x200D || cp == 0x200C ||
           (cp >= 0xFE00 && cp <= 0xFE0F);
}

// Characters after which (or before which) a line may break without a space: ideographs, kana and
// full-width punctuation.
bool IsCjkBreakable(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3000 && cp <= 0x30FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Must not start a line (closing punctuation, small kana, prolonged sound mark).
bool NoLineStart(uint32_t cp) {
    static const char32_t kChars[] =
        U"、。，．・：；？！ー）」』】〕〉》｝〗〙〛ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ…"
        U"‥！）＊，．：；？］｝!),.:;?]}%";
    // The length leaves out the literal's terminating zero, so code point 0 does not match.
    return std::char_traits<char32_t>::find(kChars, std::size(kChars) - 1, char32_t(cp)) != nullptr;
}

// Must not end a line (opening brackets).
bool NoLineEnd(uint32_t cp) {
    static const char32_t kChars[] = U"（「『【〔〈《｛〖〘〚（［｛([{";
    return std::char_traits<char32_t>::find(kChars, std::size(kChars) - 1, char32_t(cp)) != nullptr;
}

bool IsCommonScript(uint32_t cp) {
    hb_script_t s = hb_unicode_script(Unicode(), cp);
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// Decodes one UTF-8 sequence; malformed input yields U+FFFD and consumes one byte.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return uint8_t(s[k]); };
    uint8_t b0 = byte(i);
    if (b0 < 0x80) return s[i++];
    int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    // A sequence cut off by the end of the string is rejected here, before its missing bytes could
    // be read.
    if (len == 0 || i + size_t(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps only the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3, and the
    // loop gives (3 << 6) | 0x29 = U+00E9.
    uint32_t cp = b0 & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        uint8_t b = byte(i + size_t(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest value allowed for each length, which rejects overlong forms: C0 80 would decode to
    // 0, below 0x80. Surrogates and values past U+10FFFF are refused as well.
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += size_t(len);
    return cp;
}

}  // namespace

TextShaper::TextShaper() : buffer_(hb_buffer_create()) {}

// The object owns the HarfBuzz buffer, which is why copying is deleted: two copies would destroy
// it twice.
TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
}

// Keeps text_ and charRun_ the same length, one run index per character. An image run contributes
// a single kObject and its text is ignored.
void TextShaper::Decode(std::span<const TextRun> runs) {
    text_.clear();
    charRun_.clear();
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        if (!run.imageFile.empty()) {
            text_.push_back(kObject);
            charRun_.push_back(int(r));
            continue;
        }
        std::string_view s = run.text;
        for (size_t i = 0; i < s.size();) {
            uint32_t cp = NextCodepoint(s, i);
            // Dropping carriage returns makes CR LF count as one line break.
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            if (cp == '\n' && run.style.singleLine) cp = ' ';
            // Literal U+FFFC in the text is dropped, so a kObject in text_ can only come from an
            // image run.
            if ((cp < 0x20 && cp != '\n') || cp == 0x7F || cp == kObject) continue;
            text_.push_back(cp);
            charRun_.push_back(int(r));
        }
    }
}

void TextShaper::ChooseFaces(int cjkRegion, ShapedText& out) {
    size_t n = text_.size();
    charFace_.assign(n, nullptr);
    thread_local std::vector<FontRegistry::Face> adjusted;
    for (size_t i = 0; i < n; ++i) {
        uint32_t cp = text_[i];
        const RunInfo& info = runInfo_[size_t(charRun_[i])];
        // The previous face is carried on only within a run, because another run may have another
        // style and font chain.
        FontFace* prev = (i > 0 && charRun_[i - 1] == charRun_[i]) ? charFace_[i - 1] : nullptr;
        // These take a face without a glyph check, so they neither split an item needlessly nor
        // count as unresolved.
        if (cp == '\n' || cp == kObject || IsSpace(cp)) {
            charFace_[i] = prev ? prev : info.primary;
            continue;
        }
        // Marks stay with their base so a cluster is never split across fonts; neutral characters (digits,
        // punctuation) stay with the surrounding text's font when it has them.
        if (prev && (IsMark(cp) || IsCommonScript(cp)) && prev->HasGlyph(cp)) {
            charFace_[i] = prev;
            continue;
        }
        FontFace* chosen = nullptr;
        for (const FontRegistry::Face& f : *info.chain) {
            FontFace* face = nullptr;
            // For a CJK font, the same entry is reloaded with the region's face index, so shared
            // ideographs get the shapes of the text's language.
            if (f.cjk && f.index != cjkRegion) {
                FontRegistry::Face regional = f;
                regional.index = cjkRegion;
                regional.cjkRegion = cjkRegion;
                face = FontFace::Get(regional);
            } else {
                face = FontFace::Get(f);
            }
            if (face && face->HasGlyph(cp)) {
                chosen = face;
                break;
            }
        }
        if (!chosen) {
            // Marks, the zero-width space and U+FEFF draw nothing of their own that a reader would
            // miss, so they are not reported. The character still gets a fallback face and is
            // shaped with it.
            if (!IsMark(cp) && cp != 0x200B && cp != 0xFEFF) ++out.unresolved;
            chosen = prev ? prev : info.primary;
        }
        charFace_[i] = chosen;
    }
}

// The order of the tests decides: a space before the character allows a break even ahead of
// closing punctuation, while the punctuation rules override the CJK rule. Needs clusterStart_
// filled for the paragraph, so that no break lands inside a cluster.
bool TextShaper::CanBreakBefore(int i) const {
    if (i <= 0 || !clusterStart_[size_t(i)]) return false;
    uint32_t prev = text_[size_t(i) - 1], cur = text_[size_t(i)];
    if (IsSpace(cur)) return false;  // spaces hang at the end of the line
    if (IsSpace(prev)) return true;
    if (NoLineStart(cur) || NoLineEnd(prev)) return false;
    if (prev == kObject || cur == kObject) return true;
    if (IsCjkBreakable(prev) || IsCjkBreakable(cur)) return true;
    // Breaks after the slash in "and/or", but not after the minus in "a -5", where a space
    // precedes it.
    if ((prev == '-' || prev == '/') && i >= 2 && !IsSpace(text_[size_t(i) - 2])) return true;
    return false;
}

void TextShaper::Shape(std::span<const TextRun> runs, float scale, ShapedText& out) {
    out.glyphs.clear();
    out.images.clear();
    out.underlines.clear();
    out.width = out.height = 0;
    out.lines = 0;
    out.unresolved = 0;
    lines_.clear();
    penY_ = 0;
    if (runs.empty() || scale <= 0) return;

    // Wrapping, line spacing and alignment come from the first run and apply to the whole block.
    const TextStyle& block = runs[0].style;
    maxWidthPx_ = (block.maxWidth > 0 && !block.singleLine) ? block.maxWidth * scale : 0;
    lineSpacingPx_ = block.lineSpacing * scale;

    runInfo_.clear();
    for (const TextRun& run : runs) {
        RunInfo info{};
        info.pixelSize = std::max(1.0f, run.style.size * scale);
        // Only the address of the chain is kept, so the registry's list must stay in place until
        // ChooseFaces has finished.
        info.chain = &FontRegistry::Instance().Chain(run.style.font, run.style.bold, run.style.italic);
        // The first face in the chain that loads becomes the primary one. It sets the run's line
        // metrics and is the last resort for characters without a glyph.
        for (const FontRegistry::Face& f : *info.chain)
            if ((info.primary = FontFace::Get(f))) break;
        if (info.primary)
            info.primary->VerticalMetrics(info.pixelSize, info.ascent, info.descent);
        else
            info.ascent = info.pixelSize * 0.8f, info.descent = info.pixelSize * 0.2f;
        runInfo_.push_back(info);
    }

    Decode(runs);
    if (text_.empty()) return;
    if (!runInfo_[0].primary) {
        out.unresolved = int(text_.size());
        return;
    }

    // The Noto CJK collections hold one face per region; kana or hangul anywhere in the text picks the
    // Japanese or Korean shapes for the shared ideographs too.
    int cjkRegion = 2;
    cjkLanguage_ = hb_language_from_string("zh-cn", -1);
    for (uint32_t cp : text_) {
        hb_script_t s = hb_unicode_script(Unicode(), cp);
        // Kana ends the search, but hangul does not, so kana later in the text still wins over
        // hangul.
        if (s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA) {
            cjkRegion = 0;
            cjkLanguage_ = hb_language_from_string("ja", -1);
            break;
        }
        if (s == HB_SCRIPT_HANGUL) {
            cjkRegion = 1;
            cjkLanguage_ = hb_language_from_string("ko", -1);
        }
    }
    ChooseFaces(cjkRegion, out);

    int n = int(text_.size());
    // The bound includes n so that a trailing newline yields an empty last line: "a\n" gives the
    // ranges [0,1) and [2,2), hence two lines.
    for (int start = 0; start <= n;) {
        int end = start;
        while (end < n && text_[size_t(end)] != '\n') ++end;
        ShapeParagraph(start, end, runs, scale, out);
        start = end + 1;
        if (end == n) break;
    }

    // Lines are aligned inside the block, which is as wide as its widest line.
    for (const LineRange& l : lines_) out.width = std::max(out.width, l.width);
    for (const LineRange& l : lines_) {
        // In a block 100 wide, a line of 60 moves by 20 when centred and by 40 when right-aligned.
        float shift = block.align == HAlign::Left     ? 0
                      : block.align == HAlign::Center ? (out.width - l.width) / 2
                                                      : out.width - l.width;
        if (shift == 0) continue;
        for (int g = l.glyphStart; g < l.glyphEnd; ++g) out.glyphs[size_t(g)].x += shift;
        for (int g = l.imageStart; g < l.imageEnd; ++g) out.images[size_t(g)].x += shift;
        for (int g = l.underlineStart; g < l.underlineEnd; ++g) out.underlines[size_t(g)].x += shift;
    }
    out.lines = int(lines_.size());
    // EmitLine adds spacing after every line, so the one after the last is taken off again.
    out.height = std::max(0.0f, penY_ - lineSpacingPx_);
}

void TextShaper::ShapeParagraph(int start, int end, std::span<const TextRun> runs, float scale,
                                ShapedText& out) {
    int len = end - start;
    // Sized for the whole text so that logical indices work unshifted. Only levels_ is relative to
    // the paragraph, hence the "- start" where it is read.
    advance_.assign(text_.size(), 0);
    clusterStart_.assign(text_.size() + 1, 0);
    items_.clear();
    glyphs_.clear();
    if (len == 0) {
        EmitLine(start, start, runs, scale, out);
        return;
    }
    std::span<const uint32_t> para(text_.data() + start, size_t(len));
    Bidi::ResolveLevels(para, levels_);

    for (int i = start; i < end;) {
        // An item is the longest stretch with one run, face and bidi level, since HarfBuzz shapes
        // with a single font and direction. An image is always an item by itself.
        int j = i + 1;
        bool object = text_[size_t(i)] == kObject;
        while (!object && j < end && text_[size_t(j)] != kObject &&
               charRun_[size_t(j)] == charRun_[size_t(i)] && charFace_[size_t(j)] == charFace_[size_t(i)] &&
               levels_[size_t(j - start)] == levels_[size_t(i - start)])
            ++j;
        Item item{
            i, j, charRun_[size_t(i)], charFace_[size_t(i)], levels_[size_t(i - start)], int(glyphs_.size()),
            0};
        if (object) {
            const TextRun& run = runs[size_t(item.run)];
            // An image becomes a glyph whose advance is its width, so wrapping and reordering
            // treat it like a character.
            glyphs_.push_back(Glyph{0, i, std::max(0.0f, run.imageWidth * scale), 0, 0});
        } else if (item.face) {
            hb_buffer_clear_contents(buffer_);
            // The whole paragraph goes in as context so Arabic letters join across font or style changes.
            hb_buffer_add_utf32(buffer_, para.data(), len, unsigned(i - start), j - i);
            hb_buffer_set_direction(buffer_, (item.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            if (item.face->face().cjk) hb_buffer_set_language(buffer_, cjkLanguage_);
            // Fills in only what is still unset, so the direction and CJK language set above are
            // kept.
            hb_buffer_guess_segment_properties(buffer_);
            hb_shape(item.face->Shaping(runInfo_[size_t(item.run)].pixelSize), buffer_, nullptr, 0);
            unsigned count = 0;
            hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
            hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
            for (unsigned g = 0; g < count; ++g) {
                // Clusters count from the paragraph's start, so start is added to get back to
                // text_ indices. Positions are in 64ths of a pixel: 640 becomes 10.
                glyphs_.push_back(Glyph{info[g].codepoint, start + int(info[g].cluster),
                                        pos[g].x_advance / 64.0f, pos[g].x_offset / 64.0f,
                                        pos[g].y_offset / 64.0f});
            }
        }
        item.glyphEnd = int(glyphs_.size());
        for (int g = item.glyphStart; g < item.glyphEnd; ++g) {
            const Glyph& gl = glyphs_[size_t(g)];
            // All advances of a cluster are booked on its first character. For an "fi" ligature
            // the "i" keeps advance 0 and no start flag, so a line cannot break inside it.
            advance_[size_t(gl.cluster)] += gl.advance;
            clusterStart_[size_t(gl.cluster)] = 1;
        }
        items_.push_back(item);
        i = j;
    }

    // Greedy line filling; a word longer than the line breaks between its clusters.
    int lineStart = start, lastBreak = -1;
    float width = 0;
    for (int i = start; i < end; ++i) {
        if (i > lineStart && CanBreakBefore(i)) lastBreak = i;
        float adv = advance_[size_t(i)];
        // Requiring i > lineStart gives each line at least one character, even if that one is too
        // wide. Spaces may overrun the limit because EmitLine trims them, and the 0.01 absorbs
        // float rounding.
        if (maxWidthPx_ > 0 && i > lineStart && !IsSpace(text_[size_t(i)]) && clusterStart_[size_t(i)] &&
            width + adv > maxWidthPx_ + 0.01f) {
            // With a limit of 100 and "ab cd" advancing 30, 30, 10, 30, 30, the "d" would reach
            // 130. The line breaks before "c", whose 30 is then carried into the new line's width.
            int brk = lastBreak > lineStart ? lastBreak : i;
            EmitLine(lineStart, brk, runs, scale, out);
            lineStart = brk;
            lastBreak = -1;
            width = 0;
            for (int k = brk; k < i; ++k) width += advance_[size_t(k)];
        }
        width += adv;
    }
    EmitLine(lineStart, end, runs, scale, out);
}

void TextShaper::EmitLine(int start, int end, std::span<const TextRun> runs, float scale, ShapedText& out) {
    while (end > start && IsSpace(text_[size_t(end) - 1])) --end;  // trailing spaces take no room

    // Line height from the fonts and images in it; an empty line keeps the height of its run's font.
    float ascent = 0, descent = 0;
    // After a trailing newline, start equals the text length and has no run of its own, so the
    // character before it supplies one.
    int heightRun = start < int(charRun_.size()) ? charRun_[size_t(start)]
                                                 : (start > 0 ? charRun_[size_t(start) - 1] : 0);
    ascent = runInfo_[size_t(heightRun)].ascent;
    descent = runInfo_[size_t(heightRun)].descent;
    for (int i = start; i < end; ++i) {
        const RunInfo& ri = runInfo_[size_t(charRun_[size_t(i)])];
        if (text_[size_t(i)] == kObject) {
            const TextRun& run = runs[size_t(charRun_[size_t(i)])];
            // Images are centred 0.35 of the font size above the baseline. At size 20 an image 40
            // high needs 7 + 20 = 27 above and 13 below.
            float mid = ri.pixelSize * 0.35f, h = run.imageHeight * scale;
            ascent = std::max(ascent, mid + h / 2);
            descent = std::max(descent, h / 2 - mid);
        } else {
            ascent = std::max(ascent, ri.ascent);
            descent = std::max(descent, ri.descent);
        }
    }
    float baseline = penY_ + ascent;

    // Records where this line's output begins. The ends are filled in below, and Shape uses the
    // ranges to shift each line for alignment.
    LineRange range{int(out.glyphs.size()), 0, int(out.images.size()), 0, int(out.underlines.size()), 0, 0};
    // Items cut to this line, put in visual order.
    thread_local std::vector<std::pair<int, std::pair<int, int>>> segs;  // item, [from, to)
    segs.clear();
    segLevels_.clear();
    for (size_t k = 0; k < items_.size(); ++k) {
        const Item& it = items_[k];
        // Items were shaped before wrapping and may span several lines, so each is clipped to this
        // one.
        int from = std::max(it.start, start), to = std::min(it.end, end);
        if (from >= to) continue;
        segs.push_back({int(k), {from, to}});
        segLevels_.push_back(it.level);
    }
    Bidi::Reorder(segLevels_, segOrder_);
    float pen = 0;
    for (int visual : segOrder_) {
        const auto& [itemIndex, span] = segs[size_t(visual)];
        const Item& it = items_[size_t(itemIndex)];
        const RunInfo& ri = runInfo_[size_t(it.run)];
        const TextStyle& style = runs[size_t(it.run)].style;
        float segStart = pen;
        for (int g = it.glyphStart; g < it.glyphEnd; ++g) {
            const Glyph& gl = glyphs_[size_t(g)];
            // Glyphs are already in visual order within the item, so picking them by cluster keeps
            // that order without shaping again.
            if (gl.cluster < span.first || gl.cluster >= span.second) continue;
            if (text_[size_t(gl.cluster)] == kObject) {
                const TextRun& run = runs[size_t(it.run)];
                float h = run.imageHeight * scale;
                out.images.push_back(
                    ShapedBox{it.run, pen, baseline - ri.pixelSize * 0.35f - h / 2, gl.advance, h});
            } else if (it.face) {
                // HarfBuzz offsets point up while y grows downwards here, so offsetY is
                // subtracted.
                out.glyphs.push_back(ShapedGlyph{it.face, gl.id, pen + gl.offsetX, baseline - gl.offsetY,
                                                 ri.pixelSize, it.run, gl.cluster});
            }
            pen += gl.advance;
        }
        // One bar spans the whole segment, so the underline has no gaps between glyphs.
        if (style.underline && pen > segStart) {
            float thick = std::max(1.0f, ri.pixelSize * 0.06f);
            out.underlines.push_back(
                ShapedBox{it.run, segStart, baseline + ri.pixelSize * 0.1f, pen - segStart, thick});
        }
    }
    range.glyphEnd = int(out.glyphs.size());
    range.imageEnd = int(out.images.size());
    range.underlineEnd = int(out.underlines.size());
    range.width = pen;
    lines_.push_back(range);
    // With ascent 16, descent 4 and spacing 4, a first line has its baseline at 16 and the next
    // line starts at 24.
    penY_ = baseline + descent + lineSpacingPx_;
}

}  // namespace gui
