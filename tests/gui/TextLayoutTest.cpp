#include <gtest/gtest.h>

#include <algorithm>

#include "RenderTestCanvas.h"
#include "gui/text/TextLayout.h"
#include "gui/text/TextShaper.h"
#include "gui/widgets/GTextField.h"

namespace gui {
namespace {

using test::RenderTestCanvas;

TextStyle Style(float size = 28) {
    TextStyle s;
    s.size = size;
    s.color = Color{255, 255, 255, 255};
    return s;
}

TEST(TextCache, SameTextIsNotRenderedAgainAndAChangeIs) {
    RenderTestCanvas canvas(16, 16);
    TextLayout::ResetFrameCounters();
    const auto& a = TextLayout::Layout("Cache me", Style(), 1.5f);
    EXPECT_EQ(TextLayout::rendersThisFrame(), 1);
    ASSERT_TRUE(a.texture);
    int entries = TextLayout::cachedEntries();
    const auto& b = TextLayout::Layout("Cache me", Style(), 1.5f);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(TextLayout::rendersThisFrame(), 1);
    EXPECT_EQ(TextLayout::cachedEntries(), entries);

    TextStyle red = Style();
    red.color = Color{255, 0, 0, 255};
    TextLayout::Layout("Cache me", red, 1.5f);
    TextLayout::Layout("Cache me!", Style(), 1.5f);
    TextLayout::Layout("Cache me", Style(), 2.0f);  // another scale is another raster
    EXPECT_EQ(TextLayout::rendersThisFrame(), 4);
    TextLayout::ResetFrameCounters();
    EXPECT_EQ(TextLayout::rendersThisFrame(), 0);

    // Rasterised at size * scale pixels, reported in design units.
    const auto& big = TextLayout::Layout("Cache me", Style(), 2.0f);
    EXPECT_NEAR(big.texture->width(), big.width * 2, 0.01);
    EXPECT_NEAR(big.width, a.width, 2.0);
}

TEST(TextCache, PurgeDropsEntriesUnusedSinceTheLastPurge) {
    RenderTestCanvas canvas(16, 16);
    TextLayout::Purge();
    TextLayout::Purge();
    int base = TextLayout::cachedEntries();
    TextLayout::Layout("kept", Style(), 1);
    TextLayout::Layout("dropped", Style(), 1);
    TextLayout::Purge();  // both were used since the last purge
    EXPECT_EQ(TextLayout::cachedEntries(), base + 2);
    TextLayout::Layout("kept", Style(), 1);
    TextLayout::Purge();
    EXPECT_EQ(TextLayout::cachedEntries(), base + 1);
}

TEST(TextCache, NewRendererGetsFreshTextures) {
    TextureRef first;
    {
        RenderTestCanvas canvas(16, 16);
        first = TextLayout::Layout("renderer swap", Style(), 1).texture;
    }
    RenderTestCanvas canvas(16, 16);
    TextLayout::ResetFrameCounters();
    const auto& again = TextLayout::Layout("renderer swap", Style(), 1);
    EXPECT_EQ(TextLayout::rendersThisFrame(), 1);
    ASSERT_TRUE(again.texture);
    EXPECT_NE(again.texture->sdl(), nullptr);
}

TEST(TextLayoutWrap, WrapsAtSpacesWithinMaxWidth) {
    TextStyle s = Style(24);
    float oneW = 0, oneH = 0;
    TextLayout::Measure("word", s, oneW, oneH);
    s.maxWidth = 200;
    float w = 0, h = 0;
    TextLayout::Measure("several words that will not fit on one line of two hundred units", s, w, h);
    EXPECT_LE(w, 200 + 4);
    EXPECT_GT(h, oneH * 2.5f);
    // Explicit newlines break, singleLine folds them into spaces.
    TextStyle t = Style(24);
    float w2, h2, w3, h3;
    TextLayout::Measure("a\nb\nc", t, w2, h2);
    t.singleLine = true;
    TextLayout::Measure("a\nb\nc", t, w3, h3);
    EXPECT_NEAR(h2, (oneH - 2) * 3 + 2 * t.lineSpacing + 2, 3);
    EXPECT_NEAR(h3, oneH, 1);
    EXPECT_GT(w3, w2);
}

TEST(TextLayoutWrap, CjkBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    TextStyle s = Style(20);
    s.maxWidth = 100;  // five 20-unit ideographs a line
    TextShaper shaper;
    ShapedText out;
    TextRun run{"一二三四五。六七八九十", s, {}, 0, 0};
    shaper.Shape(std::span<const TextRun>(&run, 1), 1, out);
    EXPECT_EQ(out.lines, 3);  // 。 may not start a line, so 五 goes down with it
    EXPECT_EQ(out.unresolved, 0);
    float w, h;
    TextLayout::Measure("一二三四五六七八九十", s, w, h);
    EXPECT_NEAR(w, 100 + 2, 2);
}

TEST(TextLayoutWrap, AlignmentPlacesShortLinesInsideTheBlock) {
    TextShaper shaper;
    ShapedText out;
    for (HAlign align : {HAlign::Left, HAlign::Center, HAlign::Right}) {
        TextStyle s = Style(20);
        s.align = align;
        TextRun run{"a much longer first line\nshort", s, {}, 0, 0};
        shaper.Shape(std::span<const TextRun>(&run, 1), 1, out);
        ASSERT_EQ(out.lines, 2);
        float firstX = 1e9f;
        for (const ShapedGlyph& g : out.glyphs)
            if (g.y > out.height / 2) firstX = std::min(firstX, g.x);
        float lastRight = 0;
        for (const ShapedGlyph& g : out.glyphs)
            if (g.y > out.height / 2) lastRight = std::max(lastRight, g.x);
        if (align == HAlign::Left) {
            EXPECT_LT(firstX, 2);
        } else if (align == HAlign::Center) {
            EXPECT_NEAR(firstX, out.width - lastRight, 14);
        } else {
            EXPECT_GT(firstX, out.width / 2);
        }
    }
}

// Glyph x positions by logical character index.
std::vector<float> XByCluster(const std::string& text, float size = 30) {
    TextShaper shaper;
    ShapedText out;
    TextRun run{text, Style(size), {}, 0, 0};
    shaper.Shape(std::span<const TextRun>(&run, 1), 1, out);
    std::vector<float> xs(64, -1);
    for (const ShapedGlyph& g : out.glyphs)
        if (g.cluster < 64 && xs[size_t(g.cluster)] < 0) xs[size_t(g.cluster)] = g.x;
    return xs;
}

TEST(TextBidi, ArabicRunsRightToLeftWithNumbersAndLatinLeftToRight) {
    // "مرحبا 123 Merge" : characters 0-4 Arabic, 6-8 digits, 10-14 Latin.
    auto xs = XByCluster("مرحبا 123 Merge");
    for (int i = 1; i <= 4; ++i)
        EXPECT_LT(xs[size_t(i)], xs[0]) << i;  // first logical letter drawn rightmost
    EXPECT_LT(xs[6], xs[7]);                   // digits keep their order
    EXPECT_LT(xs[7], xs[8]);
    EXPECT_LT(xs[8], xs[4]);    // numbers sit left of the Arabic they follow
    EXPECT_LT(xs[10], xs[6]);   // and the Latin word left of them
    EXPECT_LT(xs[10], xs[14]);  // Latin reads left to right

    // An English sentence keeps Arabic words in their own direction inside it.
    auto ys = XByCluster("Hi مرحبا!");
    EXPECT_LT(ys[0], ys[3]);
    EXPECT_GT(ys[3], ys[7]);  // مرحبا: its first letter on the right
    EXPECT_GT(ys[8], ys[3]);  // the "!" ends the English sentence on the right
}

TEST(TextScripts, EveryLanguageDrawsWithoutMissingGlyphs) {
    RenderTestCanvas canvas(16, 16);
    const char* samples[] = {
        "Merge three blocks!",
        "合并三个方块，继续游戏",
        "合併三個方塊，繼續遊戲",
        "Соедините три блока",
        "Fusionnez trois blocs à côté",
        "¡Une tres bloques!",
        "ブロックを3つ合体させよう",
        "ادمج ثلاث كتل",
        "블록 세 개를 합치세요",
        "Junte três blocos",
        "Verbinde drei Blöcke – größer",
        "Gabungkan tiga blok",
        "Hợp nhất ba khối, tiếp tục chơi",
    };
    for (const char* s : samples) {
        const auto& r = TextLayout::Layout(s, Style(), 1);
        EXPECT_EQ(r.unresolvedGlyphs, 0) << s;
        EXPECT_TRUE(r.texture) << s;
        EXPECT_GT(r.width, 50) << s;
    }
    test::LogCapture log;
    const auto& missing = TextLayout::Layout(
        "a\xF4\x8F\xBF\xBD"
        "b",
        Style(), 1);  // a codepoint no font has
    EXPECT_EQ(missing.unresolvedGlyphs, 1);
    // The log names the text once, however often it is laid out again in other sizes.
    TextLayout::Layout(
        "a\xF4\x8F\xBF\xBD"
        "b",
        Style(48), 2);
    EXPECT_EQ(log.Count("missing glyphs: no font draws 1 character(s) of \"a\xF4\x8F\xBF\xBD"
                        "b\""),
              1);
    EXPECT_EQ(log.Count("missing glyphs"), 1);
}

TEST(TextRender, OutlineAndShadowWidenTheBlockAndDrawInTheirColours) {
    RenderTestCanvas canvas(200, 80);
    TextStyle plain = Style(40);
    plain.color = Color{255, 255, 255, 255};
    TextStyle decorated = plain;
    decorated.strokeWidth = 3;
    decorated.strokeColor = Color{255, 0, 0, 255};
    decorated.shadow = true;
    decorated.shadowX = 0;
    decorated.shadowY = 4;
    const auto& p = TextLayout::Layout("Il", plain, 1);
    const auto& d = TextLayout::Layout("Il", decorated, 1);
    EXPECT_NEAR(d.width, p.width + 6, 1.5);
    EXPECT_NEAR(d.height, p.height + 10, 1.5);
    Renderer r(canvas.sdl());
    r.BeginFrame(Color{0, 0, 0, 255});
    r.DrawTexture(d.texture, Rect{}, Affine::Identity(), d.width, d.height, Color{}, 1);
    r.EndFrame();
    int red = 0, white = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x) {
            Color c = canvas.Pixel(x, y);
            if (c.r > 200 && c.g < 60) ++red;
            if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
        }
    EXPECT_GT(red, 40);
    EXPECT_GT(white, 40);
}

TEST(TextRender, InlineImagesTakeRoomInTheLine) {
    RenderTestCanvas canvas(16, 16);
    TextStyle s = Style(24);
    std::vector<TextRun> runs = {TextRun{"Get ", s, {}, 0, 0}, TextRun{"", s, "coin.svg", 30, 30},
                                 TextRun{" x5", s, {}, 0, 0}};
    const auto& r = TextLayout::Layout(runs, 1);
    ASSERT_EQ(r.images.size(), 1u);
    float getW, getH;
    TextLayout::Measure("Get", s, getW, getH);
    EXPECT_GT(r.images[0].x, getW - 4);
    EXPECT_FLOAT_EQ(r.images[0].w, 30);
    EXPECT_EQ(r.images[0].file, "coin.svg");
    float plainW, plainH;
    TextLayout::Measure("Get  x5", s, plainW, plainH);
    EXPECT_NEAR(r.width, plainW + 30, 8);
}

TEST(TextLayoutEdge, EmptyAndMalformedInputIsHarmless) {
    RenderTestCanvas canvas(16, 16);
    const auto& e = TextLayout::Layout("", Style(), 1);
    EXPECT_FALSE(e.texture);
    EXPECT_EQ(e.width, 0);
    const auto& bad = TextLayout::Layout(std::string("ok\xC3\x28\xFF", 5), Style(), 1);
    EXPECT_TRUE(bad.texture);
    const auto& zero = TextLayout::Layout("x", Style(), 0);  // nonsense scale falls back to 1
    EXPECT_TRUE(zero.texture);
}

}  // namespace

namespace {
// Scale at which a shrinking field draws its laid-out text inside its box.
float DrawScale(GTextField& f) {
    return std::min({1.0f, f.width() / f.textWidth(), f.height() / f.textHeight()});
}
}  // namespace

TEST(TextShrink, AFieldOfSeveralLinesWrapsBeforeItShrinks) {
    const std::string sentence = "Watch a video and get 100 coins for free today!";
    GTextField lines;
    lines.SetSize(300, 90);
    lines.SetFontSize(28);
    lines.SetAutoSize(AutoSize::Shrink);
    lines.SetText(sentence);
    GTextField oneLine;
    oneLine.SetSize(300, 90);
    oneLine.SetFontSize(28);
    oneLine.SetSingleLine(true);
    oneLine.SetAutoSize(AutoSize::Shrink);
    oneLine.SetText(sentence);
    // One line has to shrink to about half; wrapped into lines the text keeps most of its size.
    EXPECT_LT(DrawScale(oneLine), 0.6f);
    EXPECT_GT(DrawScale(lines), 0.8f);
    EXPECT_GT(lines.textHeight(), 1.5f * oneLine.textHeight());

    // A text that fits stays as it is; a box too short for two lines falls back to one shrunk line.
    GTextField fits;
    fits.SetSize(300, 90);
    fits.SetFontSize(28);
    fits.SetAutoSize(AutoSize::Shrink);
    fits.SetText("Free");
    EXPECT_EQ(DrawScale(fits), 1.0f);
    lines.SetSize(300, 30);
    EXPECT_NEAR(lines.textHeight(), oneLine.textHeight(), 1.0f);
    EXPECT_NEAR(DrawScale(lines), DrawScale(oneLine), 0.05f);
}

}  // namespace gui
