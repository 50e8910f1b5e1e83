/*
 * Checks the display-object transform model: the local matrix applies scale, then rotation, then
 * translation. It covers rotation normalising and alpha clamping, and sizes taken from transformed
 * bounds that include children. It also covers resizing through width and height, bounds and point
 * conversion between spaces, point and object hit tests, and the get/set property protocol. The
 * expected numbers treat rectSprite's first two arguments as the sprite's position, with its
 * rectangle drawn from its own 0,0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/runtime/display/DisplayTestUtil.h"

namespace rt {
namespace {

using test::rectSprite;

// Tolerance for results that pass through sine and cosine.
constexpr double kEps = 1e-9;

TEST(TransformTest, LocalMatrixScalesThenRotatesThenTranslates) {
    auto s = make<Sprite>();
    s->setScaleX(2);
    s->setRotation(90);
    s->setX(10);
    Point p = s->localToGlobal({1, 0});  // scale → (2,0), rotate → (0,2), move → (10,2)
    EXPECT_NEAR(p.x, 10, kEps);
    EXPECT_NEAR(p.y, 2, kEps);
    Point back = s->globalToLocal(p);
    EXPECT_NEAR(back.x, 1, kEps);
    EXPECT_NEAR(back.y, 0, kEps);
}

TEST(TransformTest, RotationIsNormalisedAndAlphaClamped) {
    // Rotation lands in (-180, 180]: -180 and 540 both become 180, 190 wraps to -170 and 720 to 0.
    const std::pair<double, double> rotations[] = {{270, -90}, {-180, 180}, {540, 180}, {190, -170},
                                                   {-190, 170}, {180, 180},  {720, 0},   {45, 45}};
    for (auto [in, out] : rotations) {
        auto s = make<Sprite>();
        s->setRotation(in);
        EXPECT_DOUBLE_EQ(s->rotation(), out) << in;
    }
    auto s = make<Sprite>();
    s->setAlpha(2);
    EXPECT_EQ(s->alpha(), 1);
    s->setAlpha(-0.5);
    EXPECT_EQ(s->alpha(), 0);
    // NaN alpha becomes 0 rather than staying NaN.
    s->setAlpha(NAN);
    EXPECT_EQ(s->alpha(), 0);
}

TEST(TransformTest, SizeComesFromTransformedBoundsWithChildren) {
    auto s = rectSprite("s", 5, 5, 100, 50);
    EXPECT_EQ(s->width(), 100);
    EXPECT_EQ(s->height(), 50);
    auto child = rectSprite("c", 80, 40, 40, 40);  // reaches to 120, 80
    s->addChild(child);
    // The union of s's 0..100 × 0..50 and the child's 80..120 × 40..80, both in s's space, is 120
    // × 80.
    EXPECT_EQ(s->width(), 120);
    EXPECT_EQ(s->height(), 80);
    // A 90° turn swaps the extents to 80 × 120.
    s->setRotation(90);
    EXPECT_NEAR(s->width(), 80, kEps);
    EXPECT_NEAR(s->height(), 120, kEps);
    s->removeChild(child);
    s->setRotation(45);
    // The 100 × 50 box turned 45° spans (100 + 50) × cos 45° horizontally.
    EXPECT_NEAR(s->width(), 150 * std::sqrt(0.5), 1e-9);
}

TEST(TransformTest, SettingWidthAndHeightRescales) {
    struct Case {
        double rotation, scaleX, scaleY, setW, setH;
    };
    const Case cases[] = {
        {0, 1, 1, 200, 25},  {0, -1, 1, 200, 100}, {0, 1, -2, 50, 50},  {90, 1, 1, 100, 300},
        {-90, 1, 1, 10, 20}, {180, 1, 1, 30, 40},  {45, 1, 1, 150, 120}, {30, 2, 0.5, 200, 150},
    };
    for (const auto& k : cases) {
        auto s = rectSprite("s", 0, 0, 100, 50);
        s->setRotation(k.rotation);
        s->setScaleX(k.scaleX);
        s->setScaleY(k.scaleY);
        s->setWidth(k.setW);
        EXPECT_NEAR(s->width(), k.setW, 1e-6) << "rotation " << k.rotation;
        s->setHeight(k.setH);
        EXPECT_NEAR(s->height(), k.setH, 1e-6) << "rotation " << k.rotation;
        // Mirroring survives a resize.
        if (k.rotation == 0) {
            EXPECT_EQ(std::signbit(s->scaleX()), std::signbit(k.scaleX));
            EXPECT_EQ(std::signbit(s->scaleY()), std::signbit(k.scaleY));
        }
    }
    auto empty = make<Sprite>();
    empty->setWidth(100);  // nothing to scale: nothing happens
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST(TransformTest, SetWidthScalesOnlyX) {
    auto s = rectSprite("s", 0, 0, 100, 50);
    s->setWidth(250);
    // 250 divided by the unscaled width 100 gives 2.5, and scaleY is untouched.
    EXPECT_DOUBLE_EQ(s->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(s->scaleY(), 1);
}

TEST(TransformTest, NegativeScaleMirrorsAroundTheRegistrationPoint) {
    auto parent = make<Sprite>();
    auto s = rectSprite("s", 200, 0, 100, 50);
    parent->addChild(s);
    s->setScaleX(-1);
    // s sits at 200 in parent and draws 0..100 locally. scaleX -1 flips it about x 200 to cover
    // 100..200, and its width stays positive.
    EXPECT_EQ(s->getBounds(parent.get()), Rectangle(100, 0, 100, 50));
    EXPECT_EQ(s->width(), 100);
}

TEST(TransformTest, BoundsInAnotherSpaceAndPointConversions) {
    auto stage = make<Stage>();
    auto outer = make<Sprite>();
    outer->setX(50);
    outer->setY(20);
    outer->setScaleX(2);
    outer->setScaleY(2);
    auto inner = rectSprite("inner", 10, 10, 20, 10);
    stage->addChild(outer);
    outer->addChild(inner);
    EXPECT_EQ(inner->getBounds(inner.get()), Rectangle(0, 0, 20, 10));
    EXPECT_EQ(inner->getBounds(outer.get()), Rectangle(10, 10, 20, 10));
    // outer, at 50,20 with scale 2, maps inner's 10..30 × 10..20 to x 50 + 2 × 10 = 70 and y 20 +
    // 2 × 10 = 40, size 40 × 20. outer's bounds are the same because it draws nothing itself.
    EXPECT_EQ(inner->getBounds(stage.get()), Rectangle(70, 40, 40, 20));
    EXPECT_EQ(outer->getBounds(stage.get()), Rectangle(70, 40, 40, 20));
    Point g = inner->localToGlobal({5, 5});
    // (5,5) in inner is (15,15) in outer, then 50 + 2 × 15 = 80 and 20 + 2 × 15 = 50 on the stage.
    EXPECT_EQ(g, Point(80, 50));
    EXPECT_EQ(inner->globalToLocal(g), Point(5, 5));
    stage->pointerX = 90;
    stage->pointerY = 60;
    // Pointer 90,60 maps back to ((90 - 50) / 2 - 10, (60 - 20) / 2 - 10) = (10, 10).
    EXPECT_EQ(inner->mouseX(), 10);
    EXPECT_EQ(inner->mouseY(), 10);
    EXPECT_EQ(inner->get("mouseX").toNumber(), 10);
}

TEST(TransformTest, HitTestPointWithAndWithoutShape) {
    auto stage = make<Stage>();
    auto ball = make<Sprite>();
    ball->setX(100);
    ball->setY(100);
    ball->graphics().beginFill(0xff0000);
    ball->graphics().drawCircle(0, 0, 50);
    stage->addChild(ball);
    // A corner of the bounding box lies outside the circle.
    EXPECT_TRUE(ball->hitTestPoint(140, 140, false));
    // 140,140 is about 56.6 from the centre 100,100, past the radius 50, so only the bounding-box
    // test (third argument false) accepts it. 120,120, at about 28.3, is inside.
    EXPECT_FALSE(ball->hitTestPoint(140, 140, true));
    EXPECT_TRUE(ball->hitTestPoint(120, 120, true));
    EXPECT_FALSE(ball->hitTestPoint(151, 100, false));

    // A mask limits what counts as the shape.
    auto m = test::rectShape("m", 100, 0, 100, 300);  // right half only
    stage->addChild(m);
    ball->setMask(m);
    // The mask spans stage x 100..200, so 80,100 is cut off even though it lies on the circle.
    EXPECT_FALSE(ball->hitTestPoint(80, 100, true));
    EXPECT_TRUE(ball->hitTestPoint(120, 100, true));
    EXPECT_TRUE(m->isMask());
    ball->setMask(nullptr);
    EXPECT_FALSE(m->isMask());
    EXPECT_TRUE(ball->hitTestPoint(80, 100, true));

    // Invisible children draw nothing.
    auto child = rectSprite("child", 200, 0, 10, 10);
    ball->addChild(child);
    // The child sits at 200,0 inside ball, so its stage area 300..310 × 100..110 holds 305,105.
    EXPECT_TRUE(ball->hitTestPoint(305, 105, true));
    child->setVisible(false);
    EXPECT_FALSE(ball->hitTestPoint(305, 105, true));
}

TEST(TransformTest, HitTestObjectComparesStageBoxes) {
    auto stage = make<Stage>();
    auto a = rectSprite("a", 0, 0, 50, 50);
    auto b = rectSprite("b", 40, 40, 50, 50);
    auto holder = make<Sprite>();
    holder->setX(100);
    auto c = rectSprite("c", -60, 0, 10, 10);  // at stage x 40 through its parent
    stage->addChild(a);
    stage->addChild(b);
    stage->addChild(holder);
    holder->addChild(c);
    // a (0..50) and b (40..90) overlap on both axes, and c at stage 40..50 × 0..10 overlaps a.
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_TRUE(c->hitTestObject(*a));
    b->setX(50);
    EXPECT_FALSE(a->hitTestObject(*b));  // edges touching is not overlap
}

TEST(TransformTest, PropertyProtocolReadsAndWritesTransforms) {
    auto s = rectSprite("s", 0, 0, 100, 50);
    s->set("x", Value(12.5));
    s->set("rotation", Value(450));
    s->set("width", Value("50"));  // strings convert as in the language
    s->set("visible", Value(0));
    s->set("alpha", Value(3));
    EXPECT_EQ(s->x(), 12.5);
    // Rotation 450 is normalised to 90.
    EXPECT_EQ(s->rotation(), 90);
    EXPECT_NEAR(s->width(), 50, 1e-9);
    EXPECT_FALSE(s->visible());
    // Alpha 3 was clamped to 1 on write.
    EXPECT_EQ(s->get("alpha").toNumber(), 1);
    EXPECT_EQ(s->get("name").toString(), "s");
    s->set("num", Value(7));  // dynamic property on any clip
    EXPECT_EQ(s->get("num").toNumber(), 7);
    // s has no parent, so parent reads as null.
    EXPECT_TRUE(s->get("parent").isNull());
}

}  // namespace
}  // namespace rt
