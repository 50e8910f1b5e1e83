/*
 * Exercises TextField's text model. It parses an HTML subset into plain text plus formatted runs
 * and regenerates it. It splits and merges runs as format ranges are set, and counts positions in
 * UTF-16 units. It applies the restrict syntax and the typing rules for input fields. It also
 * covers estimated metrics with auto-size and wrapping, and access through the get/set property
 * protocol. Runs are compared through a flattened RunView so the expected tables stay short.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/display/Sprite.h"

namespace rt {
namespace {

// Builds a TextFormat with only the fields the lambda sets; the rest stay unset, so setTextFormat
// changes just those fields, as the later run tables show.
TextFormat fmt(std::function<void(TextFormat&)> f) {
    TextFormat t;
    f(t);
    return t;
}

// Flattens a run to its range, bold and colour. value_or maps unset bold to false and unset colour
// to 0, so an unset field and an explicit false or 0 compare equal.
struct RunView {
    int begin, end;
    bool bold;
    std::uint32_t color;
    bool operator==(const RunView&) const = default;
};

std::vector<RunView> view(const TextField& tf) {
    std::vector<RunView> out;
    for (const auto& r : tf.runs()) out.push_back({r.begin, r.end, r.format.bold.value_or(false), r.format.color.value_or(0)});
    return out;
}

// gtest finds this overload by argument-dependent lookup and uses it to print RunViews in failure
// messages, with the colour in hex.
void PrintTo(const RunView& r, std::ostream* os) {
    *os << "[" << r.begin << "," << r.end << (r.bold ? " b" : "") << " #" << std::hex << r.color << std::dec << "]";
}

TEST(TextFieldTest, HtmlTextSubsetIsParsedIntoTextAndRuns) {
    struct Case {
        std::string html, text;
        std::vector<RunView> runs;
    };
    // In these rows, unknown entities and the lone-surrogate reference &#xD800; stay literal, and
    // a bare < that starts no tag is kept. An unclosed tag runs to the end, and </b> inside <i>
    // ends bold at that point. Cyrillic and Greek letters count one unit each, so Привет ends at
    // 6. Empty input yields no runs at all.
    const std::vector<Case> cases = {
        {"<b>Hi</b> there", "Hi there", {{0, 2, true, 0}, {2, 8, false, 0}}},
        {"<font color='#23868E'>YOUR BEST: </font>12", "YOUR BEST: 12", {{0, 11, false, 0x23868E}, {11, 13, false, 0}}},
        {"<FONT COLOR=\"#ff0000\"><B>R</B></FONT>", "R", {{0, 1, true, 0xff0000}}},
        {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos; &#65;&#x42;", "a & b <c> \"d\" 'e' AB", {{0, 20, false, 0}}},
        {"AT&T &bogus; &#xD800;", "AT&T &bogus; &#xD800;", {{0, 21, false, 0}}},
        {"x<br>y<br/>z", "x\ny\nz", {{0, 5, false, 0}}},
        {"<p>one</p><p>two</p>", "one\ntwo", {{0, 7, false, 0}}},
        {"<p>a</p><p></p><p>b</p>", "a\n\nb", {{0, 4, false, 0}}},
        {"<span class='x'>keep</span><a href='u'>t</a>", "keept", {{0, 5, false, 0}}},
        {"5 < 6", "5 < 6", {{0, 5, false, 0}}},
        {"<b>unclosed", "unclosed", {{0, 8, true, 0}}},
        {"<b><i>x</b>y</i>", "xy", {{0, 1, true, 0}, {1, 2, false, 0}}},
        {"<b>Привет</b>, κόσμε", "Привет, κόσμε", {{0, 6, true, 0}, {6, 13, false, 0}}},
        {"", "", {}},
    };
    for (const auto& k : cases) {
        TextField tf;
        tf.setHtmlText(k.html);
        EXPECT_EQ(tf.text(), k.text) << k.html;
        EXPECT_EQ(view(tf), k.runs) << k.html;
    }
}

TEST(TextFieldTest, HtmlAttributesSetSizeFaceAndAlign) {
    TextField tf;
    tf.setHtmlText("<p align=\"center\"><font size=\"20\" face=\"Verdana\">big</font><font size=\"+2\">ger</font></p>"
                   "<p align='right'><u><i>r</i></u></p>");
    EXPECT_EQ(tf.text(), "bigger\nr");
    TextFormat big = tf.getTextFormat(0, 3);
    EXPECT_EQ(big.size, 20);
    EXPECT_EQ(big.font, "Verdana");
    EXPECT_EQ(big.align, "center");
    EXPECT_EQ(tf.getTextFormat(3, 5).size, 14);  // relative to the surrounding 12
    // Index 7 is the r after "bigger\n", which is six letters plus the break.
    TextFormat r = tf.getTextFormat(7, 8);
    EXPECT_EQ(r.align, "right");
    EXPECT_EQ(r.italic, true);
    EXPECT_EQ(r.underline, true);
}

TEST(TextFieldTest, HtmlTextRoundTrips) {
    TextField a;
    a.setHtmlText("<p align='center'><b>Bold</b> &amp; <font color='#00ff00' size='18'>green</font></p><p><i>x &lt; y</i></p>");
    TextField b;
    // Feeds a's generated htmlText back in. Equal text, run bounds and full formats show that the
    // output keeps everything the parser reads.
    b.setHtmlText(a.htmlText());
    EXPECT_EQ(b.text(), a.text());
    ASSERT_EQ(b.runs().size(), a.runs().size());
    for (std::size_t i = 0; i < a.runs().size(); ++i) {
        EXPECT_EQ(b.runs()[i].begin, a.runs()[i].begin);
        EXPECT_EQ(b.runs()[i].end, a.runs()[i].end);
        EXPECT_EQ(b.runs()[i].format, a.runs()[i].format) << "run " << i;
    }
}

TEST(TextFieldTest, FormatRangesSplitAndMergeRuns) {
    TextField tf;
    tf.setText("Hello world");
    tf.setTextFormat(fmt([](TextFormat& f) { f.bold = true; }), 0, 5);
    tf.setTextFormat(fmt([](TextFormat& f) { f.color = 0xff0000; }), 3, 8);
    // Trace: bold on 0..5 splits the single run at 5, and colour on 3..8 splits again at 3 and 8.
    // That gives four runs, each differing from its neighbours in bold or colour.
    EXPECT_EQ(view(tf), (std::vector<RunView>{{0, 3, true, 0}, {3, 5, true, 0xff0000}, {5, 8, false, 0xff0000},
                                              {8, 11, false, 0}}));
    // A mixed range reports only what all its characters share.
    TextFormat mixed = tf.getTextFormat(0, 5);
    EXPECT_EQ(mixed.bold, true);
    EXPECT_FALSE(mixed.color.has_value());
    // No run sets size, so every character falls back to the default 12 and the range reports it.
    EXPECT_EQ(mixed.size, 12);
    // With no range the whole text is read; 5..11 are not bold, so bold comes back unset.
    EXPECT_FALSE(tf.getTextFormat().bold.has_value());
    // From an index to the end; bold is undone for the whole text.
    tf.setTextFormat(fmt([](TextFormat& f) { f.color = 0; }), 5);
    tf.setTextFormat(fmt([](TextFormat& f) { f.bold = false; }));
    // Colour 0 from 5 to the end makes 5..8 and 8..11 identical, so they merge into 5..11.
    // Clearing bold everywhere still leaves 0..3 and 3..5 apart, because their colours differ.
    EXPECT_EQ(view(tf), (std::vector<RunView>{{0, 3, false, 0}, {3, 5, false, 0xff0000}, {5, 11, false, 0}}));
    // New text takes the default format again.
    tf.setText("plain");
    EXPECT_EQ(view(tf), (std::vector<RunView>{{0, 5, false, 0}}));
}

TEST(TextFieldTest, RangesCountUtf16Units) {
    TextField tf;
    tf.setText("Ωμέγα naïve");
    // Ωμέγα, a space and naïve make 11 UTF-16 units, though their UTF-8 bytes are more.
    EXPECT_EQ(tf.length(), 11);
    tf.setTextFormat(fmt([](TextFormat& f) { f.bold = true; }), 6, 11);
    EXPECT_EQ(view(tf), (std::vector<RunView>{{0, 6, false, 0}, {6, 11, true, 0}}));
    // Appending extends the last run over the three new units, so it ends at 14.
    tf.appendText(" ёж");
    EXPECT_EQ(tf.length(), 14);
    EXPECT_EQ(tf.runs().back().end, 14);
}

TEST(TextFieldTest, TextColorAndDefaultFormat) {
    TextField tf;
    tf.setText("abc");
    // setTextColor also sets the default format's colour, which is why the colour survives the
    // setText below.
    tf.setTextColor(0x123456);
    EXPECT_EQ(tf.textColor(), 0x123456u);
    EXPECT_EQ(tf.get("textColor").toNumber(), 0x123456);
    tf.setText("new");  // the colour also became the default
    EXPECT_EQ(tf.textColor(), 0x123456u);
    // Only size is set here. The "!" appended at index 3 gets size 30, while the older characters
    // keep 12.
    tf.setDefaultTextFormat(fmt([](TextFormat& f) { f.size = 30; }));
    tf.appendText("!");
    EXPECT_EQ(tf.getTextFormat(3, 4).size, 30);
    EXPECT_EQ(tf.getTextFormat(3, 4).color, 0x123456u);  // unset fields keep the old default
    EXPECT_EQ(tf.getTextFormat(0, 3).size, 12);
}

TEST(TextFieldTest, RestrictFollowsTheLanguageSyntax) {
    struct Case {
        std::string rule;
        char32_t c;
        bool accepted;
    };
    // Empty allows everything. ^ excludes what follows it, so A-Z^Q means A-Z except Q. A
    // backslash escapes - and ^, and a leading - is literal. z-a still admits m. ё is listed apart
    // because its code point lies outside the а-я range.
    const std::vector<Case> cases = {
        {"", U'%', true},        {"A-Z", U'Q', true},      {"A-Z", U'q', false},     {"^0-9", U'5', false},
        {"^0-9", U'a', true},    {"a-z\\-", U'-', true},   {"a-z\\-", U'b', true},   {"a-z", U'-', false},
        {"A-Z^Q", U'Q', false},  {"A-Z^Q", U'R', true},    {"0-9 ", U' ', true},     {"^\\^", U'^', false},
        {"^\\^", U'x', true},    {"а-яё", U'ж', true},      {"а-яё", U'ё', true},      {"а-яё", U'z', false},
        {"-a", U'-', true},      {"z-a", U'm', true},
    };
    for (const auto& k : cases) {
        TextField tf;
        tf.restrict = k.rule;
        EXPECT_EQ(tf.accepts(k.c), k.accepted) << "rule \"" << k.rule << "\" char " << static_cast<unsigned>(k.c);
    }
}

TEST(TextFieldTest, TypingHonoursTypeRestrictAndMaxChars) {
    TextField tf;
    int changes = 0;
    tf.addEventListener(Event::CHANGE, "count", [&](Event&) { ++changes; });
    tf.typeText("abc");
    EXPECT_EQ(tf.text(), "");  // a dynamic field takes no typing
    tf.type = "input";
    tf.maxChars = 5;
    tf.restrict = "a-zа-я";
    tf.typeText("ab1cdЖжef");  // digits and capitals refused, then the limit
    // a, b, c, d and ж pass, while 1 and Ж lie outside a-z and а-я. e and f come after five
    // characters and are dropped.
    EXPECT_EQ(tf.text(), "abcdж");
    // One typeText call that accepts anything fires a single CHANGE, not one per character.
    EXPECT_EQ(changes, 1);
    // The field already holds maxChars 5 characters, so x is refused.
    tf.typeText("x");
    EXPECT_EQ(changes, 1);  // nothing accepted: no change event
    tf.backspace();
    tf.backspace();
    EXPECT_EQ(tf.text(), "abc");
    EXPECT_EQ(tf.runs().back().end, 3);
    tf.typeText("\n");  // single-line fields ignore line breaks
    EXPECT_EQ(tf.text(), "abc");
    tf.restrict.clear();
    tf.maxChars = 0;
    // maxChars 0 lifts the limit for the emoji below. Extra backspaces on an empty field change
    // nothing and leave no runs.
    for (int i = 0; i < 5; ++i) tf.backspace();
    EXPECT_EQ(tf.text(), "");
    EXPECT_TRUE(tf.runs().empty());
    tf.typeText("😀!");  // two UTF-16 units for the emoji
    EXPECT_EQ(tf.length(), 3);
    // The first backspace removes "!" and the second removes both units of the emoji at once,
    // emptying the field.
    tf.backspace();
    tf.backspace();
    EXPECT_EQ(tf.text(), "");
}

TEST(TextFieldTest, EstimatedMeasuresAndAutoSize) {
    // Without a layout engine: 0.6 × size per character, 1.2 × size per line, 2 px gutters.
    auto tf = make<TextField>();
    tf->setDefaultTextFormat(fmt([](TextFormat& f) { f.size = 10; }));
    tf->setText("abcd\nab");
    EXPECT_DOUBLE_EQ(tf->textWidth(), 24);
    EXPECT_DOUBLE_EQ(tf->textHeight(), 24);
    EXPECT_EQ(tf->numLines(), 2);
    // Index 6 is the second b on line two: x = 2 gutter + 1 × 6 = 8 and y = 2 + 12 = 14, giving
    // one 6 × 12 character cell.
    EXPECT_EQ(tf->getCharBoundaries(6), Rectangle(8, 14, 6, 12));

    struct Case {
        std::string mode;
        double x;  // after the box shrinks from 100 to 28 wide at x 100
    };
    // The shrunk box is 24 of text plus 2 × 2 of gutters = 28. Centre moves x by (100 - 28) / 2 =
    // 36 and right moves it by 72, while none keeps the 100-wide box where it was.
    for (const auto& k : std::vector<Case>{{"left", 100}, {"center", 136}, {"right", 172}, {"none", 100}}) {
        auto f = make<TextField>();
        f->setDefaultTextFormat(fmt([](TextFormat& t) { t.size = 10; }));
        f->setX(100);
        f->setText("abcd");
        f->setAutoSize(k.mode);
        EXPECT_DOUBLE_EQ(f->x(), k.x) << k.mode;
        EXPECT_DOUBLE_EQ(f->boxWidth(), k.mode == "none" ? 100 : 28) << k.mode;
    }

    // Wrapping keeps the width and grows downwards; lines break after spaces.
    auto w = make<TextField>();
    w->setDefaultTextFormat(fmt([](TextFormat& t) { t.size = 10; }));
    w->setBox(100, 20);
    w->setWordWrap(true);
    w->set("autoSize", Value("left"));
    w->setText("the quick brown fox jumps");  // 16 characters fit in 96 px
    EXPECT_EQ(w->numLines(), 2);
    EXPECT_DOUBLE_EQ(w->boxWidth(), 100);
    // Wrapping keeps the width at 100, and the height is two lines of 12 plus 4 px of gutters =
    // 28.
    EXPECT_DOUBLE_EQ(w->boxHeight(), 28);
    EXPECT_EQ(w->getCharIndexAtPoint(3, 3), 0);
    EXPECT_EQ(w->getCharIndexAtPoint(3, 15), 16);  // "fox" starts the second line
}

TEST(TextFieldTest, WidthResizesTheBoxAndPropertiesWork) {
    auto tf = make<TextField>();
    tf->setScaleX(2);
    tf->setWidth(300);
    // With scaleX 2, a width of 300 resizes the box to 150 instead of changing the scale.
    EXPECT_DOUBLE_EQ(tf->boxWidth(), 150);
    EXPECT_DOUBLE_EQ(tf->scaleX(), 2);
    EXPECT_DOUBLE_EQ(tf->width(), 300);
    // The number 42 is stored as the string "42", so length reads 2.
    tf->set("text", Value(42));
    EXPECT_EQ(tf->get("text").toString(), "42");
    EXPECT_EQ(tf->get("length").toNumber(), 2);
    tf->set("htmlText", Value("<b>x</b>"));
    EXPECT_EQ(tf->get("text").toString(), "x");
    tf->set("restrict", Value(nullptr));
    EXPECT_TRUE(tf->get("restrict").isNull());
    tf->set("maxChars", Value(-4));
    // A negative maxChars clamps to 0.
    EXPECT_EQ(tf->maxChars, 0);
    tf->set("visible", Value(false));
    EXPECT_FALSE(tf->visible());
    // hitTestLocal checks only the 150-wide box and ignores visibility, so x 10 is inside and 151
    // is past the edge.
    EXPECT_TRUE(tf->hitTestLocal(10, 10));
    EXPECT_FALSE(tf->hitTestLocal(151, 10));
}

}  // namespace
}  // namespace rt
