/*
 * Checks text fields drawn through the Pango-based layout engine: placement inside the box with
 * its 2 px gutter, colour, alignment, wrapping, range and HTML formats, background and border,
 * glyphs for non-Latin scripts, character queries, caret, release of cached layouts and survival
 * of malformed input. Fields come from field(), which sets an Arial default format, then the box,
 * then the text. Tests create a RenderProbe before measuring; as
 * RendererInstallsTheMeasuringEngine shows, that makes the shared Pango engine the current
 * TextLayoutEngine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/render/PangoTextLayout.h"
#include "tests/runtime/render/RenderProbe.h"

namespace rt {
namespace {

using test::InkBox;
using test::Rgb;
using test::RenderProbe;

// The default format is set before the text, so the text is laid out in this font, size, colour
// and alignment.
TextFieldPtr field(const std::string& text, double size, std::uint32_t color, double w, double h,
                   const std::string& align = "left") {
    auto tf = make<TextField>();
    TextFormat f;
    f.font = "Arial";
    f.size = size;
    f.color = color;
    f.align = align;
    tf->setDefaultTextFormat(f);
    tf->setBox(w, h);
    tf->setText(text);
    return tf;
}

// Red (or blue) blended with the white background, at any coverage, and not white itself.
bool reddish(const Rgb& c) { return c.r > 245 && std::abs(c.g - c.b) < 8 && c.g <= 235; }
// b above 245 and r close to g keep only blue blended with white at any coverage; r at most 235
// drops pure white.
bool bluish(const Rgb& c) { return c.b > 245 && std::abs(c.r - c.g) < 8 && c.r <= 235; }

TEST(TextRendering, TextSitsInsideItsBoxInItsColour) {
    RenderProbe p;
    auto tf = field("Hello", 20, 0xff0000, 200, 40);
    tf->setX(50), tf->setY(50);
    p.stage->addChild(tf);
    p.render();
    InkBox ink = p.ink();
    ASSERT_FALSE(ink.empty());
    // The field sits at (50, 50) with a 200 x 40 box, so ink must start at 52 after the gutter and
    // stay before 250 and 90.
    EXPECT_GE(ink.left, 52);  // the 2 px gutter
    EXPECT_GE(ink.top, 52);
    EXPECT_LT(ink.right, 250);
    EXPECT_LT(ink.bottom, 90);
    // Every inked pixel is red blended with white; the solid stems are pure red.
    EXPECT_EQ(p.ink(0, 0, -1, -1, reddish).count, ink.count);
    int solid = 0;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x) solid += p(x, y).near({255, 0, 0}, 10);
    // More than 20 pixels within 10 of pure red show fully covered stems, not only blended edges.
    EXPECT_GT(solid, 20);
    // The measure is the drawn width.
    EXPECT_NEAR(tf->textWidth(), ink.width(), 3);
}

TEST(TextRendering, RendererInstallsTheMeasuringEngine) {
    RenderProbe p;
    EXPECT_EQ(TextLayoutEngine::current(), PangoTextLayout::shared().get());
    auto tf = field("Hello", 20, 0, 10, 10);
    tf->autoSize = "left";
    tf->setText("Hello world");
    // autoSize grows the box to the text plus 4, the 2 px gutter on each side.
    EXPECT_DOUBLE_EQ(tf->boxWidth(), tf->textWidth() + 4);
    EXPECT_DOUBLE_EQ(tf->boxHeight(), tf->textHeight() + 4);
    // A 20 px font is a line of about 23 px.
    EXPECT_NEAR(tf->textHeight(), 23, 2);
}

TEST(TextRendering, AlignmentPlacesLinesInTheBox) {
    struct Case {
        std::string align;
        bool wrap;
    };
    for (const Case& c : std::vector<Case>{{"left", false}, {"center", false}, {"right", false}, {"left", true},
                                           {"center", true}, {"right", true}}) {
        SCOPED_TRACE(c.align + (c.wrap ? " wrapped" : ""));
        RenderProbe p;
        auto tf = field("Mid", 24, 0x000000, 300, 40, c.align);
        tf->wordWrap = c.wrap;
        tf->setText("Mid");
        tf->setX(50), tf->setY(50);
        p.stage->addChild(tf);
        p.render();
        InkBox ink = p.ink();
        ASSERT_FALSE(ink.empty());
        const double mid = (ink.left + ink.right + 1) / 2.0;
        // The 300 px box at x 50 gives left 50 + 2 = 52, centre 50 + 150 = 200 and right 350 - 2 =
        // 348; mid adds 1 because right is inclusive.
        const double expected = c.align == "left" ? 52 : c.align == "center" ? 200 : 348;
        EXPECT_NEAR(c.align == "left" ? ink.left : c.align == "center" ? mid : ink.right + 1, expected, 3);
        // The character boundaries agree with the drawing.
        Rectangle first = tf->getCharBoundaries(0);
        // Character boundaries are in field coordinates, so the field's x of 50 is added before
        // comparing.
        EXPECT_NEAR(50 + first.x, ink.left, 3);
    }
}

TEST(TextRendering, WordWrapBreaksLinesWithinTheBox) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    RenderProbe p;
    auto wrapped = field(text, 16, 0x000000, 120, 200);
    wrapped->wordWrap = true;
    wrapped->multiline = true;
    wrapped->setText(text);
    wrapped->setX(10), wrapped->setY(10);
    auto single = field(text, 16, 0x000000, 120, 30);
    single->setX(10), single->setY(300);
    p.stage->addChild(wrapped);
    p.stage->addChild(single);
    p.render();

    EXPECT_GE(wrapped->numLines(), 3);
    // 116 is the 120 px box less both 2 px gutters, so wrapped lines fit inside it.
    EXPECT_LE(wrapped->textWidth(), 116);
    InkBox w = p.ink(0, 0, 399, 250);
    EXPECT_LE(w.right, 10 + 118);
    // Lines stack at the line height: the ink spans all but the last line's descent.
    const double lineHeight = wrapped->textHeight() / wrapped->numLines();
    EXPECT_NEAR(lineHeight, 18.4, 1.5);
    EXPECT_GT(w.height(), (wrapped->numLines() - 1) * lineHeight);
    // The ink ends before the box top plus gutter plus the whole text height, with 1 px to spare
    // for rounding.
    EXPECT_LT(w.bottom, 10 + 2 + wrapped->textHeight() + 1);

    // Unwrapped, the same text is one long line clipped at the box.
    EXPECT_EQ(single->numLines(), 1);
    EXPECT_GT(single->textWidth(), 250);
    InkBox s = p.ink(0, 280, 399, 699);
    EXPECT_LT(s.right, 10 + 120);
    // Unwrapped ink stops inside the 120 px box even though the text measures over 250 px; it
    // still reaches at least x 120, showing it was clipped rather than short.
    EXPECT_GE(s.right, 10 + 110);
}

TEST(TextRendering, RangeFormatsAndHtmlRuns) {
    RenderProbe p;
    auto tf = field("MMMMMM", 24, 0xff0000, 300, 40);
    TextFormat blue;
    blue.color = 0x0000ff;
    // Only indices 0..2 turn blue; the rest keep the default red.
    tf->setTextFormat(blue, 0, 3);
    tf->setX(10), tf->setY(10);
    p.stage->addChild(tf);

    auto plain = field("", 20, 0, 300, 40);
    plain->setHtmlText("Bold plain");
    auto bold = field("", 20, 0, 300, 40);
    bold->setHtmlText("<b>Bold</b> plain");
    auto under = field("", 20, 0x000000, 300, 40);
    under->setHtmlText("<u>amen</u>");
    under->setX(10), under->setY(100);
    auto noUnder = field("amen", 20, 0x000000, 300, 40);
    noUnder->setX(210), noUnder->setY(100);
    p.stage->addChild(under);
    p.stage->addChild(noUnder);
    p.render();

    // Where the fourth character starts: blue ink must end before it and red ink begin after it.
    const double split = 10 + tf->getCharBoundaries(3).x;
    InkBox blues = p.ink(0, 0, 399, 60, bluish), reds = p.ink(0, 0, 399, 60, reddish);
    ASSERT_FALSE(blues.empty());
    ASSERT_FALSE(reds.empty());
    EXPECT_LT(blues.right, split + 1);
    EXPECT_GT(reds.left, split - 1);

    // The <b> run widens the text by more than 1 px compared with the same words plain.
    EXPECT_GT(bold->textWidth(), plain->textWidth() + 1);
    // The underline hangs below letters that have no descenders.
    EXPECT_GT(p.ink(0, 90, 199, 160).bottom, p.ink(200, 90, 399, 160).bottom + 1);
}

TEST(TextRendering, BackgroundBorderAndColourTransform) {
    RenderProbe p;
    auto tf = field("Hi", 20, 0x000000, 100, 40);
    tf->background = true;
    tf->backgroundColor = 0x00ff00;
    tf->border = true;
    tf->borderColor = 0x0000ff;
    tf->setX(50), tf->setY(50);
    p.stage->addChild(tf);
    auto tinted = field("WWW", 30, 0x000000, 200, 50);
    ColorTransform ct;
    ct.setColor(0xff0000);
    tinted->setColorTransform(ct);
    tinted->setY(200);
    p.stage->addChild(tinted);
    p.render();
    // The 100 x 40 box at (50, 50) spans x 50..149: inside is the green background, x 50 and 149
    // are the blue border, and x 151 lies outside.
    EXPECT_TRUE(p(140, 80).near({0, 255, 0}, 0));
    EXPECT_TRUE(p(50, 70).near({0, 0, 255}, 0));
    EXPECT_TRUE(p(149, 70).near({0, 0, 255}, 0));
    EXPECT_TRUE(p(151, 70).near({255, 255, 255}, 0));
    InkBox t = p.ink(0, 190, 399, 260);
    ASSERT_FALSE(t.empty());
    // The colour transform turns the black text red, so every ink pixel in the band passes
    // reddish.
    EXPECT_EQ(p.ink(0, 190, 399, 260, reddish).count, t.count);
}

// One character drawn large, as a pixel pattern.
std::vector<bool> glyphPattern(const std::string& ch) {
    RenderProbe p;
    auto tf = field(ch, 60, 0x000000, 100, 100);
    p.stage->addChild(tf);
    p.render();
    std::vector<bool> out;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) out.push_back(!p(x, y).near({255, 255, 255}, 100));
    return out;
}

// Counts pixels where two patterns disagree; both come from glyphPattern and have the same size.
int difference(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

TEST(TextRendering, CyrillicAndGreekHaveRealGlyphs) {
    auto engine = PangoTextLayout::shared();
    for (const char* word : {"Привет, мир", "ЖЁЛТЫЙ щётка", "Καλημέρα κόσμε", "ΨΩΔ λξ", "Ça déjà"}) {
        SCOPED_TRACE(word);
        auto tf = field(word, 20, 0, 300, 40);
        EXPECT_EQ(engine->unknownGlyphs(*tf), 0);
        EXPECT_GT(tf->textWidth(), 20);
    }
    // The check can fail: private-use characters have no glyph in any installed font.
    auto missing = field("\xee\x80\x80\xee\x80\x81", 20, 0, 300, 40);
    // Two private-use characters count as two unknown glyphs.
    EXPECT_EQ(engine->unknownGlyphs(*missing), 2);

    // Distinct letters draw distinct shapes, none of them the missing-glyph box.
    const std::vector<std::string> letters = {"Ж", "Ф", "Я", "Ω", "Σ", "λ", "\xee\x80\x80"};
    std::vector<std::vector<bool>> shapes;
    for (const auto& l : letters) shapes.push_back(glyphPattern(l));
    // Each pair of shapes must differ by over 100 pixels; the last entry is the private-use
    // character, so no letter may look like the missing-glyph drawing.
    for (std::size_t a = 0; a < shapes.size(); ++a)
        for (std::size_t b = a + 1; b < shapes.size(); ++b)
            EXPECT_GT(difference(shapes[a], shapes[b]), 100) << letters[a] << " vs " << letters[b];
}

TEST(TextRendering, CharacterQueriesUseTheDrawnLayout) {
    RenderProbe p;
    auto tf = field("abc def", 20, 0, 300, 40);
    Rectangle prev = tf->getCharBoundaries(0);
    // The first character starts at the 2 px gutter on both axes.
    EXPECT_DOUBLE_EQ(prev.x, 2);
    EXPECT_DOUBLE_EQ(prev.y, 2);
    for (int i = 1; i < tf->length(); ++i) {
        Rectangle r = tf->getCharBoundaries(i);
        // Each character starts where the previous one ends, to within 0.01 px.
        EXPECT_NEAR(r.x, prev.x + prev.width, 0.01);
        EXPECT_GT(r.width, 0);
        Rectangle mid = tf->getCharBoundaries(i);
        // Hitting a character's centre must return its own index, tying boundaries and hit tests
        // to the same layout.
        EXPECT_EQ(tf->getCharIndexAtPoint(mid.x + mid.width / 2, mid.y + mid.height / 2), i);
        prev = r;
    }
    EXPECT_TRUE(tf->getCharBoundaries(7).isEmpty());
    EXPECT_TRUE(tf->getCharBoundaries(-1).isEmpty());
    EXPECT_EQ(tf->getCharIndexAtPoint(-10, -10), -1);
    // (280, 10) is right of the short text's end but inside the box, and still gives -1.
    EXPECT_EQ(tf->getCharIndexAtPoint(280, 10), -1);
    // Surrogate pairs count two units; indices after them still line up.
    auto wide = field("a\xf0\x9d\x90\x80" "b", 20, 0, 300, 40);
    // Four UTF-16 units: 'a', two for the character outside the basic plane, then 'b' at index 3.
    EXPECT_EQ(wide->length(), 4);
    Rectangle b = wide->getCharBoundaries(3);
    EXPECT_EQ(wide->getCharIndexAtPoint(b.x + b.width / 2, b.y + b.height / 2), 3);
}

TEST(TextRendering, MeasuresDoNotDependOnTheDrawingScale) {
    auto draw = [](double scale) {
        RenderProbe p(scale);
        auto tf = field("Scaled text", 18, 0, 300, 40);
        p.stage->addChild(tf);
        p.render();
        return std::make_pair(tf->textWidth(), p.ink().width());
    };
    auto [w1, ink1] = draw(1);
    auto [w2, ink2] = draw(2.5);
    // textWidth is in stage units, identical at scales 1 and 2.5, while the drawn ink grows 2.5
    // times to within 4 px.
    EXPECT_DOUBLE_EQ(w1, w2);
    EXPECT_NEAR(ink2, ink1 * 2.5, 4);
}

TEST(TextRendering, FocusedInputFieldShowsACaret) {
    RenderProbe p;
    auto tf = field("", 20, 0x000000, 200, 30);
    tf->type = "input";
    tf->setX(100), tf->setY(100);
    p.stage->addChild(tf);
    p.render();
    // An empty, unfocused input field draws nothing.
    EXPECT_TRUE(p.ink().empty());
    p.stage->setFocus(tf);
    p.render();
    InkBox caret = p.ink();
    ASSERT_FALSE(caret.empty());
    // The caret sits at the gutter, x 100 + 2, is at most 2 px wide and over 15 px tall for a 20
    // px font.
    EXPECT_NEAR(caret.left, 102, 1);
    EXPECT_LE(caret.width(), 2);
    EXPECT_GT(caret.height(), 15);
}

TEST(TextRendering, LayoutsOfDroppedFieldsAreReleased) {
    RenderProbe p;
    auto engine = PangoTextLayout::shared();
    for (int i = 0; i < 50; ++i) {
        auto tf = field("field " + std::to_string(i), 12, 0, 100, 20);
        tf->setY(i * 10);
        p.stage->addChild(tf);
    }
    p.render();
    // Each of the 50 fields drawn holds a layout in the engine's cache.
    EXPECT_GE(engine->cacheSize(), 50u);
    p.stage->removeChildren();
    for (int i = 0; i < 200; ++i) p.render();
    // After the fields leave the stage, 200 further renders must bring the cache down to under 5
    // entries.
    EXPECT_LT(engine->cacheSize(), 5u);
}

TEST(TextRendering, AwkwardInputNeverBreaksTheLayout) {
    RenderProbe p;
    std::string bad = "ok \xff\xfe broken \xc3";
    bad.push_back('\0');
    bad += "tail";
    // Malformed UTF-8 with an embedded NUL, a 5000-character run, bare line breaks and the empty
    // string must each lay out with at least one line.
    for (const std::string& t : {bad, std::string(5000, 'x'), std::string("\r\n\r\n"), std::string()}) {
        SCOPED_TRACE(t.substr(0, 20));
        auto tf = field(t, 12, 0, 100, 20);
        tf->wordWrap = true;
        p.stage->addChild(tf);
        EXPECT_GE(tf->numLines(), 1);
        // The first line is empty for an empty text and for one that starts with a line break.
        EXPECT_EQ(tf->getCharIndexAtPoint(5, 5), t.empty() || t[0] == '\r' ? -1 : 0);
    }
    auto hidden = field("secret", 12, 0, 100, 20);
    hidden->displayAsPassword = true;
    // A password field still maps a point just inside character 5 to index 5.
    EXPECT_EQ(hidden->getCharIndexAtPoint(hidden->getCharBoundaries(5).x + 1, 8), 5);
    p.stage->addChild(hidden);
    // Size 0 and a negative box must be accepted and drawn without stopping the stage.
    p.stage->addChild(field("size zero", 0, 0, -5, -5));
    // Drawing went on to the end of the list.
    auto marker = make<Shape>();
    marker->graphics().beginFill(0x0000ff);
    marker->graphics().drawRect(390, 690, 10, 10);
    p.stage->addChild(marker);
    p.render();
    // The blue marker added last shows that drawing reached the end of the list after every
    // awkward field.
    EXPECT_TRUE(p(395, 695).near({0, 0, 255}, 0));
}

}  // namespace
}  // namespace rt
