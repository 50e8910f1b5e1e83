/*
 * Checks Graphics, which records drawing calls as commands and derives bounds and hit tests from
 * them. The first test reads the stored commands and their defaults directly. The other two run
 * tables of drawing lambdas against a fresh Graphics each: one compares bounds, with half the
 * stroke width added, within 1e-9; the other checks single points against fills, holes, strokes
 * and curves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "runtime/display/Graphics.h"

namespace rt {
namespace {

TEST(GraphicsTest, RecordsCommandsAsGiven) {
    Graphics g;
    // The colour 0x1234567 is stored as 0x234567, only its low 24 bits. Thickness, alpha and miter
    // limit go to a[0], a[1] and a[2].
    g.lineStyle(3, 0x1234567, 0.5, false, "normal", "none", "miter", 4);
    g.lineStyle();
    g.drawRoundRect(0, 0, 10, 10, 6);
    ASSERT_EQ(g.commands().size(), 3u);
    const auto& ls = g.commands()[0];
    EXPECT_EQ(ls.op, GraphicsCommand::Op::LineStyle);
    EXPECT_EQ(ls.a[0], 3);
    EXPECT_EQ(ls.a[1], 0.5);
    EXPECT_EQ(ls.a[2], 4);
    EXPECT_EQ(ls.color, 0x234567u);
    EXPECT_EQ(ls.caps, "none");
    EXPECT_EQ(ls.joints, "miter");
    // With no arguments, the thickness is stored as NaN, meaning no line, and caps fall back to
    // round.
    EXPECT_TRUE(std::isnan(g.commands()[1].a[0]));  // lineStyle() with no thickness: no line
    EXPECT_EQ(g.commands()[1].caps, "round");
    // a[4] is 6, and a[5], not given, takes the same value.
    EXPECT_EQ(g.commands()[2].a[5], 6);  // ellipse height defaults to the width
    auto v = g.version();
    g.clear();
    EXPECT_TRUE(g.empty());
    // clear() empties the command list and changes version(), so a changed version shows that the
    // drawing changed.
    EXPECT_NE(g.version(), v);
}

// A stroke adds half its thickness on every side, line ends included; a stroke of 4 turns 10, 20,
// 30, 40 into 8, 18, 34, 44.
TEST(GraphicsTest, BoundsIncludeHalfTheStroke) {
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        Rectangle expected;
    };
    const Case cases[] = {
        {"nothing", [](Graphics&) {}, Rectangle()},
        {"filled rect", [](Graphics& g) { g.beginFill(0); g.drawRect(10, 20, 30, 40); }, {10, 20, 30, 40}},
        {"negative size rect", [](Graphics& g) { g.beginFill(0); g.drawRect(10, 20, -10, -20); }, {0, 0, 10, 20}},
        {"stroked rect", [](Graphics& g) { g.lineStyle(4); g.drawRect(10, 20, 30, 40); }, {8, 18, 34, 44}},
        {"circle", [](Graphics& g) { g.beginFill(0); g.drawCircle(50, 50, 10); }, {40, 40, 20, 20}},
        {"ellipse with stroke", [](Graphics& g) { g.lineStyle(2); g.drawEllipse(0, 0, 40, 20); }, {-1, -1, 42, 22}},
        {"horizontal line", [](Graphics& g) { g.lineStyle(6); g.moveTo(0, 10); g.lineTo(100, 10); }, {-3, 7, 106, 6}},
        {"line after the line is switched off",
         [](Graphics& g) { g.lineStyle(2); g.lineStyle(); g.moveTo(0, 0); g.lineTo(100, 100); }, Rectangle()},
        {"curve reaches past its ends",
         [](Graphics& g) { g.beginFill(0); g.moveTo(0, 0); g.curveTo(50, 100, 100, 0); }, {0, 0, 100, 50}},
        {"a move alone draws nothing", [](Graphics& g) { g.lineStyle(2); g.moveTo(500, 500); }, Rectangle()},
    };
    for (const auto& k : cases) {
        Graphics g;
        k.draw(g);
        Rectangle b = g.bounds();
        EXPECT_NEAR(b.x, k.expected.x, 1e-9) << k.what;
        EXPECT_NEAR(b.y, k.expected.y, 1e-9) << k.what;
        EXPECT_NEAR(b.width, k.expected.width, 1e-9) << k.what;
        EXPECT_NEAR(b.height, k.expected.height, 1e-9) << k.what;
    }
}

// Points are tested in the drawing's local space; strokes count out to half their thickness.
TEST(GraphicsTest, HitTestFollowsFillsAndStrokes) {
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        double x, y;
        bool hit;
    };
    // The inner square lies inside the outer one in the same fill, so under the even-odd rule it
    // becomes a hole.
    auto frame = [](Graphics& g) {  // a square with a square hole, as one path
        g.beginFill(0);
        g.moveTo(0, 0), g.lineTo(100, 0), g.lineTo(100, 100), g.lineTo(0, 100), g.lineTo(0, 0);
        g.moveTo(25, 25), g.lineTo(75, 25), g.lineTo(75, 75), g.lineTo(25, 75);
        g.endFill();
    };
    // Two circles in one fill give a ring: 35 from the centre is inside, 5, 5 is in the hole.
    auto ring = [](Graphics& g) {
        g.beginFill(0);
        g.drawCircle(0, 0, 50);
        g.drawCircle(0, 0, 20);
        g.endFill();
    };
    // A stroke of 4 reaches 2 either side of the edge, so x 1 hits and x -3 misses.
    auto outline = [](Graphics& g) {
        g.lineStyle(4);
        g.drawRect(0, 0, 100, 100);
    };
    // The fill closes the open path from 0, 100 back to 0, 0, making the edge x + y = 100; 60, 60
    // lies past it.
    auto triangle = [](Graphics& g) {  // left open: the fill closes it
        g.beginFill(0);
        g.moveTo(0, 0), g.lineTo(100, 0), g.lineTo(0, 100);
    };
    // With its control point at y -100, the curve peaks at y -50, so -40 is under it and -60 above
    // it.
    auto dome = [](Graphics& g) {
        g.beginFill(0);
        g.moveTo(0, 0), g.curveTo(50, -100, 100, 0), g.lineTo(0, 0);
        g.endFill();
    };
    // An ellipse width of 40 gives corners of radius 20; 2, 2 lies about 25.5 from the corner
    // centre 20, 20, outside the arc.
    auto rounded = [](Graphics& g) {
        g.beginFill(0);
        g.drawRoundRect(0, 0, 100, 100, 40);
    };
    const Case cases[] = {
        {"frame body", frame, 10, 10, true},
        {"frame hole (even-odd)", frame, 50, 50, false},
        {"outside the frame", frame, 110, 50, false},
        {"ring body", ring, 35, 0, true},
        {"ring hole", ring, 5, 5, false},
        {"outline edge", outline, 1, 50, true},
        {"just outside the outline's half width", outline, -3, 50, false},
        {"outline centre is empty", outline, 50, 50, false},
        {"triangle inside", triangle, 20, 20, true},
        {"triangle beyond the closing edge", triangle, 60, 60, false},
        {"under the curve", dome, 50, -40, true},
        {"above the curve", dome, 50, -60, false},
        {"rounded corner is cut off", rounded, 2, 2, false},
        {"rounded body", rounded, 50, 2, true},
        {"a line without a style is not hit",
         [](Graphics& g) { g.moveTo(0, 0); g.lineTo(100, 0); }, 50, 0, false},
        {"a thick line is hit near it",
         [](Graphics& g) { g.lineStyle(10); g.moveTo(0, 0); g.lineTo(100, 0); }, 50, 4.5, true},
        {"a later fill does not reopen an ended one",
         [](Graphics& g) { g.beginFill(0); g.drawRect(0, 0, 10, 10); g.endFill(); g.beginFill(1); g.drawRect(20, 0, 10, 10); },
         5, 5, true},
    };
    // Each case draws into a fresh Graphics, so no case sees another's commands.
    for (const auto& k : cases) {
        Graphics g;
        k.draw(g);
        EXPECT_EQ(g.hitTest(k.x, k.y), k.hit) << k.what;
    }
}

}  // namespace
}  // namespace rt
