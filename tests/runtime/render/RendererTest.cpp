/*
 * Draws display objects on a white 400 x 700 stage through RenderProbe and reads pixels back to
 * check what the Renderer paints: Graphics fills, lines and curves, display transforms, nested
 * alpha, masks, colour transforms, bitmaps, filters, background and scale, and one object drawn at
 * a given matrix. Each test builds a tree, renders and compares pixels with a small tolerance.
 * Table-driven tests build a fresh probe and shape per case, so no case sees another's drawing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "tests/runtime/render/RenderProbe.h"

namespace rt {
namespace {

using test::Rgb;
using test::RenderProbe;

const Rgb WHITE{255, 255, 255}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, BLACK{0, 0, 0};

// One stage point and the colour expected there.
struct Probe {
    int x, y;
    Rgb expected;
};

// name goes to SCOPED_TRACE so a failing probe reports its case.
struct ShapeCase {
    std::string name;
    std::function<void(Graphics&)> draw;
    std::vector<Probe> probes;
};

TEST(Renderer, GraphicsCommandsPaintTheirShapes) {
    // rect (10, 10, 100, 50) covers x 10..109, y 10..59, so (108, 58) is red and (115, 30) white;
    // for the radius-30 circle, (226, 200) is 26 away and inside while (222, 222) is about 31 away
    // and outside; drawEllipse takes a bounding box, 100..300 by 100..140, so (103, 103) is in the
    // box but outside the ellipse.
    const std::vector<ShapeCase> cases = {
        {"rect", [](Graphics& g) { g.beginFill(0xff0000); g.drawRect(10, 10, 100, 50); g.endFill(); },
         {{50, 30, RED}, {11, 11, RED}, {108, 58, RED}, {5, 30, WHITE}, {115, 30, WHITE}, {50, 65, WHITE}}},
        {"circle", [](Graphics& g) { g.beginFill(0x0000ff); g.drawCircle(200, 200, 30); },
         {{200, 200, BLUE}, {200, 173, BLUE}, {226, 200, BLUE}, {235, 200, WHITE}, {222, 222, WHITE}}},
        {"ellipse box", [](Graphics& g) { g.beginFill(0x00ff00); g.drawEllipse(100, 100, 200, 40); },
         {{200, 120, GREEN}, {105, 120, GREEN}, {295, 120, GREEN}, {200, 95, WHITE}, {103, 103, WHITE}}},
        {"round corners are diameters",
         [](Graphics& g) { g.beginFill(0xff0000); g.drawRoundRect(100, 100, 200, 100, 80, 80); },
         // Corner radius 40: the corner point is outside, the edge midpoints and 40px in are inside.
         {{102, 102, WHITE}, {110, 110, WHITE}, {200, 102, RED}, {102, 150, RED}, {140, 140, RED},
          {297, 197, WHITE}}},
        {"round rect without height repeats the width",
         [](Graphics& g) { g.beginFill(0xff0000); g.drawRoundRect(100, 100, 200, 100, 80); },
         {{110, 110, WHITE}, {140, 140, RED}}},
        {"path fill closes itself",
         [](Graphics& g) { g.beginFill(0x0000ff); g.moveTo(100, 100); g.lineTo(300, 100); g.lineTo(100, 300); },
         {{120, 120, BLUE}, {190, 190, BLUE}, {220, 220, WHITE}, {280, 110, BLUE}, {110, 280, BLUE}}},
        {"quadratic curve bulges to half the control distance",
         [](Graphics& g) {
             g.beginFill(0x00ff00);
             g.moveTo(100, 300);
             // At t = 0.5 the curve's y is 0.25 × 300 + 0.5 × 100 + 0.25 × 300 = 200, half of the
             // 200 px from the chord to the control point.
             g.curveTo(200, 100, 300, 300);
             g.endFill();
         },
         // The curve peaks at y = 200 halfway between the ends and the control point.
         {{200, 205, GREEN}, {200, 195, WHITE}, {200, 290, GREEN}, {110, 250, WHITE}}},
        {"overlapping shapes in one fill leave a hole",
         [](Graphics& g) {
             g.beginFill(0xff0000);
             g.drawCircle(200, 200, 50);
             // The inner circle, drawn inside the outer one within the same fill, is expected to
             // cut a hole: (200, 200) stays white, while (200, 165), between radii 20 and 50, is
             // red.
             g.drawCircle(200, 200, 20);
             g.endFill();
         },
         {{200, 200, WHITE}, {200, 165, RED}}},
        {"fill then line on top",
         [](Graphics& g) {
             // lineStyle is set before beginFill, yet the stroke must still land on top of the
             // fill.
             g.lineStyle(6, 0x000000);
             g.beginFill(0xff0000);
             g.drawRect(100, 100, 100, 100);
             g.endFill();
         },
         // The 6 px line is centred on the edge: x 97..103.
         {{150, 150, RED}, {98, 150, BLACK}, {102, 150, BLACK}, {104, 150, RED}, {95, 150, WHITE}}},
        {"fill alpha blends with what is below",
         [](Graphics& g) { g.beginFill(0x0000ff, 0.5); g.drawRect(0, 0, 50, 50); },
         {{25, 25, {127, 127, 255}}}},
        {"a later fill covers an earlier one",
         [](Graphics& g) {
             g.beginFill(0xff0000);
             g.drawRect(0, 0, 100, 100);
             // A second beginFill starts a new fill painted after the red one, so where they
             // overlap at (75, 75) green wins.
             g.beginFill(0x00ff00);
             g.drawRect(50, 50, 100, 100);
             g.endFill();
         },
         {{25, 25, RED}, {75, 75, GREEN}, {125, 125, GREEN}}},
        {"empty and garbage commands draw nothing",
         [](Graphics& g) {
             g.beginFill(0xff0000);
             // A zero-radius circle and a NaN rectangle add nothing, and endFill after them must
             // not paint or fail.
             g.drawCircle(100, 100, 0);
             g.drawRect(NAN, 0, 10, 10);
             g.endFill();
         },
         {{100, 100, WHITE}, {5, 5, WHITE}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh probe per case keeps earlier cases' shapes off this stage.
        RenderProbe p;
        auto s = make<Shape>();
        c.draw(s->graphics());
        p.stage->addChild(s);
        p.render();
        for (const auto& pr : c.probes) {
            Rgb got = p(pr.x, pr.y);
            // Tolerance 3 absorbs rounding such as 0.5 × 255 landing on 127 or 128.
            EXPECT_TRUE(got.near(pr.expected, 3)) << "at " << pr.x << "," << pr.y << " got " << got.r << " "
                                                  << got.g << " " << got.b;
        }
    }
}

// Rows of ink crossing the column x.
int inkRows(const RenderProbe& p, int x, int y0, int y1) {
    // Counts rows in y0..y1 where the column's colour is farther than 20 from white in any
    // channel.
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += p.at(x, y).near(WHITE, 20) ? 0 : 1;
    return n;
}

TEST(Renderer, StrokeWidthsCapsAndHairlines) {
    struct Case {
        double thickness;
        std::string caps;
        double scale;
        int rows;       // ink rows across the middle of the line (device pixels)
        bool pastEnd;   // ink 5 stage px beyond the end point
    };
    // At scale 2 a 4 px line spans 8 device rows; round and square caps add half the thickness (5
    // px) past x = 300, so the probe at 304 sees ink only for them.
    const std::vector<Case> cases = {
        {10, "", 1, 10, true},  // round caps reach past the end by half the thickness
        {10, "none", 1, 10, false},
        {10, "square", 1, 10, true},
        {4, "none", 2, 8, false},  // strokes scale with the drawing
        {0, "none", 1, 1, false},  // a hairline is one device pixel
        {0, "none", 3, 1, false},  // at any scale
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.thickness) + " " + c.caps + " x" + std::to_string(c.scale));
        RenderProbe p(c.scale);
        auto s = make<Shape>();
        s->graphics().lineStyle(c.thickness, 0x000000, 1, false, "normal", c.caps);
        // Thick lines centred on a pixel edge, hairlines on a pixel centre, so rows are whole.
        const double y0 = c.thickness > 0 ? 300 : 300.5;
        s->graphics().moveTo(50, y0);
        s->graphics().lineTo(300, y0);
        p.stage->addChild(s);
        p.render();
        // x = 200 is mid-segment, away from the caps; the ±20 px window is far wider than any line
        // tested.
        const int x = int(200 * c.scale), y = int(300 * c.scale);
        EXPECT_EQ(inkRows(p, x, y - int(20 * c.scale), y + int(20 * c.scale)), c.rows);
        const int beyond = int(304 * c.scale);
        // int(300.5 × scale) picks a row inside the line for both the thick lines at y 300 and the
        // hairline at 300.5.
        EXPECT_EQ(!p.at(beyond, int(300.5 * c.scale)).near(WHITE, 20), c.pastEnd);
    }
}

TEST(Renderer, LineStyleChangesMidPathAndLineAlpha) {
    RenderProbe p;
    auto s = make<Shape>();
    auto& g = s->graphics();
    g.lineStyle(8, 0xff0000);
    g.moveTo(50, 100);
    g.lineTo(200, 100);
    // Changing lineStyle mid-path switches colour and alpha from this segment on; half-transparent
    // blue over white gives (127, 127, 255).
    g.lineStyle(8, 0x0000ff, 0.5);
    g.lineTo(350, 100);
    // lineStyle() with no arguments turns the line off, so the lineTo below moves without drawing
    // and (350, 200) stays white.
    g.lineStyle();  // no line from here on
    g.lineTo(350, 300);
    p.stage->addChild(s);
    p.render();
    EXPECT_TRUE(p(120, 100).near(RED, 3));
    EXPECT_TRUE(p(280, 100).near({127, 127, 255}, 3));
    EXPECT_TRUE(p(350, 200).near(WHITE, 0));
}

// inside points must be red and outside points white; place receives the bar and its parent
// Sprite.
struct TransformCase {
    std::string name;
    std::function<void(DisplayObject&, DisplayObjectContainer&)> place;
    std::vector<std::pair<int, int>> inside, outside;
};

TEST(Renderer, TransformsPlaceShapesAroundTheirOrigin) {
    // A 100 x 20 red bar with its registration point at its top-left corner.
    const std::vector<TransformCase> cases = {
        {"translate", [](DisplayObject& o, DisplayObjectContainer&) { o.setX(200), o.setY(200); },
         {{205, 205}, {295, 215}}, {{195, 205}, {305, 205}, {205, 225}}},
        {"rotation 90 turns clockwise about the origin",
         [](DisplayObject& o, DisplayObjectContainer&) { o.setX(200), o.setY(200), o.setRotation(90); },
         {{190, 210}, {185, 290}}, {{250, 210}, {210, 250}}},
        {"negative scaleX mirrors to the left",
         [](DisplayObject& o, DisplayObjectContainer&) { o.setX(200), o.setY(200), o.setScaleX(-1); },
         {{110, 210}, {195, 210}}, {{205, 210}, {95, 210}}},
        {"negative scaleY mirrors upwards",
         [](DisplayObject& o, DisplayObjectContainer&) { o.setX(200), o.setY(200), o.setScaleY(-2); },
         {{250, 165}, {250, 195}}, {{250, 205}, {250, 155}}},
        {"nested transforms compose",
         [](DisplayObject&, DisplayObjectContainer& parent) {
             // Parent at (100, 100) scaled 2 maps the 100 x 20 bar to x 100..300, y 100..140, so
             // (295, 135) is inside and (200, 145) just below it.
             parent.setX(100), parent.setY(100), parent.setScaleX(2), parent.setScaleY(2);
         },
         {{105, 105}, {295, 135}}, {{95, 105}, {305, 120}, {200, 145}}},
        {"rotated parent carries the child",
         [](DisplayObject& o, DisplayObjectContainer& parent) {
             // Rotating half a turn about (200, 300) maps a child point (x, y) to (200 - x, 300 -
             // y); the child's local span x 10..110, y 0..20 lands on the span noted below.
             parent.setX(200), parent.setY(300), parent.setRotation(180);
             o.setX(10);
         },
         // Rotated half a turn: the bar spans x 90..190, y 280..300.
         {{100, 290}, {185, 285}}, {{195, 290}, {100, 305}}},
        {"scale zero draws nothing and does not break the frame",
         [](DisplayObject& o, DisplayObjectContainer&) { o.setScaleX(0); },
         {}, {{5, 5}, {50, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderProbe p;
        auto parent = make<Sprite>();
        auto bar = make<Shape>();
        bar->graphics().beginFill(0xff0000);
        bar->graphics().drawRect(0, 0, 100, 20);
        parent->addChild(bar);
        p.stage->addChild(parent);
        // A marker drawn after the case: a broken context would lose it.
        auto marker = make<Shape>();
        marker->graphics().beginFill(0x0000ff);
        marker->graphics().drawRect(390, 690, 10, 10);
        p.stage->addChild(marker);
        // Transforms are applied after the tree is built, so they take effect at render time
        // rather than when children are added.
        c.place(*bar, *parent);
        p.render();
        for (auto [x, y] : c.inside) EXPECT_TRUE(p(x, y).near(RED, 3)) << x << "," << y;
        for (auto [x, y] : c.outside) EXPECT_TRUE(p(x, y).near(WHITE, 3)) << x << "," << y;
        // The marker is the last child; finding it blue shows drawing reached the end of the list
        // after every case, including scale 0.
        EXPECT_TRUE(p(395, 695).near(BLUE, 0));
    }
}

// A filled size x size square at (x, y) on its own Shape, origin at the stage origin.
ShapePtr square(double x, double y, double size, std::uint32_t color) {
    auto s = make<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, size, size);
    s->graphics().endFill();
    return s;
}

TEST(Renderer, NestedAlphaFadesContainersAsOnePicture) {
    RenderProbe p;
    // Two overlapping red squares in a half-transparent container: the overlap is no darker than the rest.
    auto group = make<Sprite>();
    group->addChild(square(0, 0, 100, 0xff0000));
    group->addChild(square(50, 50, 100, 0x0000ff));
    // Group alpha is expected to apply to the group as one picture: at (75, 75) the blue square
    // hides the red one and the result is blue at half over white, (127, 127, 255), the same as
    // blue alone at (125, 125).
    group->setAlpha(0.5);
    p.stage->addChild(group);
    // Alpha multiplies down the tree: 0.5 of 0.5.
    auto outer = make<Sprite>();
    auto inner = make<Sprite>();
    inner->addChild(square(200, 0, 100, 0x000000));
    inner->setAlpha(0.5);
    outer->addChild(inner);
    // Alphas multiply: 0.5 × 0.5 = 0.25 black leaves 255 × 0.75 ≈ 191 on each channel, checked at
    // (250, 50).
    outer->setAlpha(0.5);
    p.stage->addChild(outer);
    // A plain leaf with alpha.
    auto leaf = square(200, 200, 50, 0x0000ff);
    // A quarter-opaque blue leaf gives about (191, 191, 255) over white.
    leaf->setAlpha(0.25);
    p.stage->addChild(leaf);
    // Alpha 0 and invisible draw nothing.
    auto gone = square(0, 300, 50, 0x000000);
    gone->setAlpha(0);
    p.stage->addChild(gone);
    auto hidden = square(100, 300, 50, 0x000000);
    hidden->setVisible(false);
    p.stage->addChild(hidden);
    p.render();

    EXPECT_TRUE(p(25, 25).near({255, 127, 127}, 3));
    EXPECT_TRUE(p(75, 75).near({127, 127, 255}, 3));  // the blue square on top, not blue over red
    EXPECT_TRUE(p(125, 125).near({127, 127, 255}, 3));
    EXPECT_TRUE(p(250, 50).near({191, 191, 191}, 3));
    EXPECT_TRUE(p(225, 225).near({191, 191, 255}, 3));
    EXPECT_TRUE(p(25, 325).near(WHITE, 0));
    EXPECT_TRUE(p(125, 325).near(WHITE, 0));
}

TEST(Renderer, MaskClipsToItsShapeAndIsNotDrawn) {
    RenderProbe p;
    auto content = make<Sprite>();
    content->graphics().beginFill(0xff0000);
    content->graphics().drawRect(0, 0, 400, 400);
    content->addChild(square(0, 0, 50, 0x0000ff));  // children are clipped as well
    p.stage->addChild(content);
    // The mask sits in its own place in the list, transformed: a 40 x 40 square moved to (100, 100), scaled 2.
    auto mask = make<Sprite>();
    mask->graphics().beginFill(0x00ff00);
    mask->graphics().drawRect(0, 0, 40, 40);
    mask->setX(100), mask->setY(100), mask->setScaleX(2), mask->setScaleY(2);
    p.stage->addChild(mask);
    // The mask, 40 x 40 at (100, 100) scaled 2, covers x 100..180, so (175, 175) is red, (185,
    // 110) and (90, 110) white, and the blue child at (25, 25) is clipped away too.
    content->setMask(mask);
    p.render();
    EXPECT_TRUE(p(110, 110).near(RED, 0));
    EXPECT_TRUE(p(175, 175).near(RED, 0));
    EXPECT_TRUE(p(90, 110).near(WHITE, 0));
    EXPECT_TRUE(p(185, 110).near(WHITE, 0));
    EXPECT_TRUE(p(25, 25).near(WHITE, 0));

    // Removing the mask uncovers the blue child and draws the green sprite as an ordinary stage
    // child.
    content->setMask(nullptr);
    p.render();
    EXPECT_TRUE(p(25, 25).near(BLUE, 0));
    EXPECT_TRUE(p(110, 110).near(GREEN, 0));  // no longer a mask: drawn
}

TEST(Renderer, ColorTransformsTintAndScaleColours) {
    RenderProbe p;
    auto tinted = square(0, 0, 50, 0xff0000);
    ColorTransform tint;
    // setColor replaces the square's colour with solid green whatever its own colour was.
    tint.setColor(0x00ff00);
    tinted->setColorTransform(tint);
    p.stage->addChild(tinted);

    auto halved = square(100, 0, 50, 0xffffff);
    ColorTransform half;
    // White times 0.5 on red gives about 128, green 255 - 255 = 0 and blue × 0 = 0, so (128, 0, 0)
    // within tolerance 1.
    half.redMultiplier = 0.5, half.blueMultiplier = 0, half.greenOffset = -255;
    halved->setColorTransform(half);
    p.stage->addChild(halved);

    // A parent's transform reaches its children's lines and fills.
    auto parent = make<Sprite>();
    auto child = make<Shape>();
    child->graphics().lineStyle(10, 0x000000);
    child->graphics().moveTo(200, 25);
    child->graphics().lineTo(300, 25);
    parent->addChild(child);
    ColorTransform toBlue;
    // The parent's offset reaches the child's black stroke, pushing its blue channel to 255 and
    // giving pure blue.
    toBlue.blueOffset = 255;
    parent->setColorTransform(toBlue);
    p.stage->addChild(parent);
    p.render();
    EXPECT_TRUE(p(25, 25).near(GREEN, 0));
    EXPECT_TRUE(p(125, 25).near({128, 0, 0}, 1));
    EXPECT_TRUE(p(250, 25).near(BLUE, 0));
}

std::shared_ptr<BitmapData> checker() {
    // 2 x 2: red, green / blue, half-transparent black (premultiplied).
    auto d = std::make_shared<BitmapData>();
    d->width = 2, d->height = 2;
    // Each word is 0xAARRGGBB in row order: top row red then green, bottom row blue then the
    // half-alpha black.
    d->pixels = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80000000};
    return d;
}

TEST(Renderer, BitmapsDrawTheirPixelsTransformedAndTinted) {
    RenderProbe p;
    auto b = make<Bitmap>(checker());
    // Without smoothing each source pixel becomes a sharp 20 x 20 block, so block centres such as
    // (110, 110) read exact colours.
    b->smoothing = false;
    b->setX(100), b->setY(100), b->setScaleX(20), b->setScaleY(20);
    p.stage->addChild(b);
    auto t = make<Bitmap>(checker());
    t->smoothing = false;
    t->setX(200), t->setY(100), t->setScaleX(20), t->setScaleY(20);
    ColorTransform ct;
    // The tint makes every pixel yellow but keeps its alpha, so the half-transparent pixel becomes
    // half yellow over white, (255, 255, 127).
    ct.setColor(0xffff00);
    t->setColorTransform(ct);
    p.stage->addChild(t);
    // Broken data (too few pixels) is skipped.
    auto broken = std::make_shared<BitmapData>();
    // 100 x 100 with no pixel data; it must be skipped without stopping the other bitmaps.
    broken->width = 100, broken->height = 100;
    p.stage->addChild(make<Bitmap>(broken));
    p.render();
    EXPECT_TRUE(p(110, 110).near(RED, 0));
    EXPECT_TRUE(p(130, 110).near(GREEN, 0));
    EXPECT_TRUE(p(110, 130).near(BLUE, 0));
    EXPECT_TRUE(p(130, 130).near({127, 127, 127}, 2));
    EXPECT_TRUE(p(145, 145).near(WHITE, 0));
    EXPECT_TRUE(p(210, 110).near({255, 255, 0}, 0));
    EXPECT_TRUE(p(230, 130).near({255, 255, 127}, 2));  // tint keeps the pixel's own alpha
    EXPECT_TRUE(p(50, 50).near(WHITE, 0));
}

TEST(Renderer, FiltersGlowShadowAndBlur) {
    RenderProbe p;
    auto glow = square(50, 50, 40, 0x000000);
    Filter g;
    // A red glow, blur 10 and strength 2, around a black square at x 50..90: 3 px outside at x 47
    // reads reddish, while 20 px out at x 30 is white.
    g.kind = "glow", g.color = 0xff0000, g.blurX = g.blurY = 10, g.strength = 2;
    glow->setFilters({g});
    p.stage->addChild(glow);

    auto shadow = square(200, 50, 40, 0x000000);
    Filter d;
    // Angle 0 casts the shadow straight right by 10 px, so it shows at x 245 past the square's
    // right edge at 240 and not at x 195 on the left.
    d.kind = "dropShadow", d.color = 0x0000ff, d.distance = 10, d.angle = 0, d.blurX = d.blurY = 2;
    shadow->setFilters({d});
    p.stage->addChild(shadow);

    auto blurred = square(50, 200, 40, 0x000000);
    Filter b;
    // Blur 16 spreads the black square's edge: 4 px outside at x 46 is partly dark, the centre
    // stays dark and 20 px out stays white.
    b.kind = "blur", b.blurX = b.blurY = 16, b.quality = 2;
    blurred->setFilters({b});
    p.stage->addChild(blurred);

    // Unknown kinds are ignored; the object is drawn as is.
    auto odd = square(200, 200, 40, 0x00ff00);
    Filter bevel;
    bevel.kind = "bevel";
    // An unknown kind and a default Filter are both ignored and the square draws unchanged, with a
    // sharp edge at x 200.
    odd->setFilters({bevel, Filter{}});
    p.stage->addChild(odd);
    p.render();

    EXPECT_TRUE(p(70, 70).near(BLACK, 0));
    Rgb halo = p(47, 70);  // 3 px outside: reddish
    EXPECT_GT(halo.r, 150);
    EXPECT_LT(halo.g, 150);
    EXPECT_TRUE(p(30, 70).near(WHITE, 3));

    EXPECT_TRUE(p(220, 70).near(BLACK, 0));
    Rgb cast = p(245, 70);  // to the right (angle 0), within the distance
    EXPECT_GT(cast.b, 200);
    EXPECT_LT(cast.r, 100);
    EXPECT_TRUE(p(195, 70).near(WHITE, 3));  // nothing on the other side

    Rgb centre = p(70, 220), edgeOut = p(46, 220), far = p(30, 220);
    EXPECT_LT(centre.r, 40);
    EXPECT_LT(edgeOut.r, 250);  // the blur spreads outside
    EXPECT_GT(edgeOut.r, 100);
    EXPECT_TRUE(far.near(WHITE, 3));

    EXPECT_TRUE(p(220, 220).near(GREEN, 0));
    EXPECT_TRUE(p(195, 220).near(WHITE, 0));
}

TEST(Renderer, HugeFilteredObjectsAreDrawnWithoutTheFilter) {
    RenderProbe p;
    auto big = make<Shape>();
    big->graphics().beginFill(0x000000);
    big->graphics().drawRect(0, 0, 400, 690);
    Filter b;
    b.kind = "blur", b.blurX = b.blurY = 20;
    big->setFilters({b});
    p.stage->addChild(big);
    p.render();
    // A blurred edge would be grey on both sides.
    EXPECT_TRUE(p(200, 689).near(BLACK, 0));
    EXPECT_TRUE(p(200, 690).near(WHITE, 0));
}

TEST(Renderer, StageBackgroundAndScale) {
    RenderProbe p(2);
    // Setting the background after construction replaces the probe's white.
    p.renderer.setBackground(0x336699);
    p.stage->addChild(square(10, 10, 10, 0xff0000));
    p.render();
    // Scale 2 doubles the 400 x 700 stage to 800 x 1400 device pixels.
    EXPECT_EQ(p.width(), 800);
    EXPECT_EQ(p.height(), 1400);
    EXPECT_TRUE(p.at(5, 5).near(Rgb::of(0x336699), 0));
    // The square at stage 10..20 covers device 20..39 at scale 2, so 21 and 39 are red and 41 is
    // background.
    EXPECT_TRUE(p.at(21, 21).near(RED, 0));
    EXPECT_TRUE(p.at(39, 39).near(RED, 0));
    EXPECT_TRUE(p.at(41, 41).near(Rgb::of(0x336699), 0));
}

TEST(Renderer, DrawObjectUsesThePlacementGiven) {
    auto s = square(0, 0, 10, 0xff0000);
    s->setX(300);  // ignored: the placement replaces the object's own
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(surface);
    Renderer r;
    // The matrix scales by 2 and moves by 10, so the 10 x 10 square covers device x and y 10..29.
    r.drawObject(cr, *s, Matrix(2, 0, 0, 2, 10, 10));
    // The context is destroyed and the surface flushed before reading, so all drawing has reached
    // the pixel data.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Stride is in bytes; dividing by 4 indexes whole 32-bit pixels.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    EXPECT_EQ(px[15 * stride + 15], 0xffff0000u);
    EXPECT_EQ(px[29 * stride + 29], 0xffff0000u);
    // Pixels outside the square keep the image surface's initial zero, transparent black.
    EXPECT_EQ(px[5 * stride + 5], 0u);
    EXPECT_EQ(px[31 * stride + 31], 0u);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace rt
